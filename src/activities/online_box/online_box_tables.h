// What the online box's and the lucky draw's rows must hold.
#pragma once

#include "activities/lucky_draw/lucky_draw_service.h"
#include "activities/online_box/online_box_service.h"
#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace activities::tables {

// The box may give free energy, in seconds.
constexpr bool IsBoxGift(int kind) {
    return economy::IsCountable(kind) || kind == static_cast<int>(economy::ItemType::Energy);
}

constexpr framework::Member BoxGiftMembers[] = {
    {.name = "ItemId", .isId = IsBoxGift},
    {.name = "Amount", .least = 1, .most = economy::MostInAPack},
};
constexpr framework::TableRules OnlineRewardRules{
    .name = "OnlineReward", .members = BoxGiftMembers, .leastRows = OnlineBoxService::RewardIndex + 1};

constexpr framework::Member PrizeMembers[] = {
    {.name = "ID", .least = 0},
    {.name = "ItemId", .isId = economy::IsCountable},
    {.name = "Amount", .least = 1, .most = economy::MostInAPack},
};
// Each prize names its own cell.
inline void CheckPrize(const framework::RowCheck& row) {
    if (row.Int("ID") != row.Position()) row.Fail("ID", fmt::format("must be {}", row.Position()));
}
constexpr framework::TableRules LuckyDrawRules{
    .name = "LuckyDrawData", .members = PrizeMembers, .leastRows = LuckyDrawService::CellCount, .row = CheckPrize};

}  // namespace activities::tables
