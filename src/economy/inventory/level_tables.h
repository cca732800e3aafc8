// The rows of the tables that tie boosters and hard forms to levels.
#pragma once

#include "economy/inventory/item.h"

namespace economy {

struct ItemUnLockData {
    explicit ItemUnLockData(const framework::JToken& row)
        : ItemType(row["ItemType"].AsEnum<economy::ItemType>()), UnLockLevel(row["UnLockLevel"].AsInt()) {}

    economy::ItemType ItemType;
    int UnLockLevel;
};

// A level that must be won a second time, with this many moves.
struct HardLevel {
    explicit HardLevel(const framework::JToken& row)
        : Level(row["Level"].AsInt()), StepCount(row["StepCount"].OptInt()) {}

    int Level;
    int StepCount;
};

}  // namespace economy
