// What one care item does for a cat: a row of "TrainPropData".
#pragma once

#include <map>

#include "economy/inventory/item.h"
#include "home/cats/cat_info.h"

namespace home {

struct TrainPropData {
    // Throws when the table names a kind of item twice.
    static std::map<economy::ItemType, TrainPropData> LoadTable();
    explicit TrainPropData(const JToken& row);

    std::string UseTip() const;

    economy::ItemType PropType;
    CatValue AddType;
    int AddValue;
    int AddEXp;
};

}  // namespace home
