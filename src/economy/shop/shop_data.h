// The rows of the shop's tables of boosters, cat goods and gift cards.
#pragma once

#include <vector>

#include "economy/inventory/item.h"

namespace economy {

class ShopPropData {
public:
    explicit ShopPropData(const framework::JToken& row);

    // The price of one, after the cats' bonus.
    Item UnitPrice() const;
    // The price of all of BuyItem.
    Item GetFullPrice() const;

    Item BuyItem;
    // A percentage: 100 is the full price.
    float disccount;

private:
    Item baseUnitPrice;
};

struct ShopGiftData {
    explicit ShopGiftData(const framework::JToken& row);

    int ID;
    std::string Name;
    // The tab that lists it: 1 boosters, 2 cat goods.
    int Type;
    std::vector<Item> BuyItems;
    Item CostItem;
};

}  // namespace economy
