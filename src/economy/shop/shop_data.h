// The rows of the shop's tables of coins, boosters, cat goods and gift cards.
#pragma once

#include <vector>

#include "economy/inventory/item.h"

namespace economy {

class ShopCoinData {
public:
    explicit ShopCoinData(const framework::JToken& row);

    // In diamonds, after the cats' bonus.
    int CostAmount() const;

    int BuyAmount;
    // In the table, but used by no rule.
    float Discount;

private:
    int baseCost;
};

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

    // Name is shown as it is, unless it is a text key.
    std::string LocalName() const;
    // Each tab's card can be had only once.
    bool IsReceived() const;
    void SetReceived() const;

    int ID;
    std::string Name;
    // The tab that lists it: 1 boosters, 2 cat goods.
    int Type;
    std::vector<Item> BuyItems;
    Item CostItem;
};

}  // namespace economy
