// What the visiting friend can bring once the cats' levels add up to a total: a row of "CatUnlockCardData".
#pragma once

#include "framework/json/json.h"

namespace home {

struct CatUnlockCardData {
    explicit CatUnlockCardData(const framework::JToken& row)
        : CatTotalLevel(row["CatTotalLevel"].AsInt()),
          UnlockCardID(row["UnlockCardID"].AsInt()),
          CoinCount(row["CoinCount"].AsInt()) {}

    int CatTotalLevel;
    // Zero or less when the row adds no postcard.
    int UnlockCardID;
    int CoinCount;
};

}  // namespace home
