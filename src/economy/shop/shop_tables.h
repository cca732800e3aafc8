// What the rows of the shop's tables must hold: every price and every pack at least 1 and no more than a pack holds,
// and only kinds that the inventory counts.
#pragma once

#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace economy::tables {

using framework::Kind;
using framework::Member;
using framework::TableRules;

// The card in the shop has room for this many.
constexpr int MostGiftItems = 4;

constexpr bool IsCurrency(int kind) {
    return kind == static_cast<int>(ItemType::Coin) || kind == static_cast<int>(ItemType::Diamond);
}
constexpr bool IsBooster(int kind) {
    return kind >= static_cast<int>(ItemType::Prop_Bomb) && kind <= static_cast<int>(ItemType::Refresh);
}
constexpr bool IsCareItem(int kind) {
    return kind >= static_cast<int>(ItemType::CatFood) && kind <= static_cast<int>(ItemType::CatTeaser);
}

// The dialogs that offer more of an item take its price from here, so every kind needs its row.
void RequireEveryKind(const framework::JToken& rows, ItemType first, ItemType last);

template <bool (*IsSold)(int)>
constexpr Member ShelfMembers[] = {
    {.name = "BuyItemId", .isId = IsSold},         {.name = "BuyAmount", .least = 1, .most = MostInAPack},
    {.name = "CostItemId", .isId = IsCurrency},    {.name = "UnitAmount", .least = 1, .most = MostInAPack},
    {.name = "Discount", .least = 1, .most = 100},
};

constexpr TableRules ShopGamePropRules{
    .name = "ShopGamePropData",
    .members = ShelfMembers<IsBooster>,
    .key = "BuyItemId",
    .read = [](const framework::JToken& rows) { RequireEveryKind(rows, ItemType::Prop_Bomb, ItemType::Refresh); }};

constexpr TableRules ShopCatPropRules{
    .name = "ShopCatPropData",
    .members = ShelfMembers<IsCareItem>,
    .key = "BuyItemId",
    .read = [](const framework::JToken& rows) { RequireEveryKind(rows, ItemType::CatFood, ItemType::CatTeaser); }};

constexpr Member CoinPackMembers[] = {
    {.name = "BuyAmount", .least = 1, .most = MostInAPack},
    {.name = "CostAmount", .least = 1, .most = MostInAPack},
    {.name = "Discount", .least = 1, .most = 100},
};
constexpr TableRules ShopCoinRules{.name = "ShopCoinData", .members = CoinPackMembers, .leastRows = 1};

// An empty table is a shop without gift packs.
constexpr Member GiftPackMembers[] = {
    {.name = "ID"},
    {.name = "Name", .kind = Kind::Text, .text = "{}"},
    {.name = "Type", .least = 1, .most = 2},
    {.name = "BuyItemId", .kind = Kind::IntList, .isId = IsCountable, .mostCount = MostGiftItems},
    {.name = "BuyAmount", .kind = Kind::IntList, .least = 1, .most = MostInAPack, .sameLengthAs = "BuyItemId"},
    {.name = "CostItemId", .isId = IsCurrency},
    {.name = "CostAmount", .least = 1, .most = MostInAPack},
};
constexpr TableRules ShopGiftRules{.name = "ShopGiftData", .members = GiftPackMembers, .key = "ID"};

}  // namespace economy::tables
