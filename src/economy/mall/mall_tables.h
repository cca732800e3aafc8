// What the products sold without the order server must hold.
#pragma once

#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace economy::tables {

// A kind of goods that a purchase can deliver: a counted item, hours of free energy, or a privilege.
bool IsGoodsKind(int kind);
void CheckProduct(const framework::RowCheck& row);

constexpr int MostGoods = 8;

constexpr framework::Member ProductMembers[] = {
    {.name = "id", .least = 1},
    {.name = "name", .kind = framework::Kind::Text, .text = "{}"},
    {.name = "googlePlayID", .kind = framework::Kind::Text, .optional = true},
    {.name = "order", .least = std::numeric_limits<int>::min()},
    {.name = "usPrice", .kind = framework::Kind::Number},
    {.name = "cnPrice", .kind = framework::Kind::Number},
    {.name = "payload",
     .kind = framework::Kind::Goods,
     .least = 1,
     .most = MostInAPack,
     .isId = IsGoodsKind,
     .mostCount = MostGoods},
    {.name = "info", .kind = framework::Kind::Object},
};
constexpr framework::TableRules OfflineProductRules{
    .name = "OfflineIAP", .members = ProductMembers, .key = "id", .row = CheckProduct};

}  // namespace economy::tables
