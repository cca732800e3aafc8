// One day of a calendar: a row of "SignData" or "ActivityData".
#pragma once

#include "economy/inventory/item.h"

namespace activities {

struct SignData {
    explicit SignData(const framework::JToken& row) : Day(row["Day"].AsInt()), Item(row) {}

    int Day;
    economy::Item Item;
};

}  // namespace activities
