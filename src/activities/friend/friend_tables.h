// What the visiting friend's rewards must hold: coins, and a postcard from some total of cat levels on.
#pragma once

#include "activities/postcards/achievement_service.h"
#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace activities::tables {

constexpr framework::Member VisitMembers[] = {
    {.name = "CatTotalLevel", .least = 0},
    {.name = "CoinCount", .least = 0, .most = economy::MostInAPack},
    {.name = "UnlockCardID", .least = std::numeric_limits<int>::min(), .most = AchievementService::LastCardId},
};
// A card of 0 or less is none.
inline void CheckCard(const framework::RowCheck& row) {
    if (row.Int("UnlockCardID").value_or(0) <= 0) return;
    row.Apply({.name = "UnlockCardID",
               .least = AchievementService::FirstCardId,
               .most = AchievementService::LastCardId,
               .text = "Card_Title_{}",
               .sprite = "PostCards/{}"});
    row.Apply({.name = "UnlockCardID", .text = "Card_Des_{}", .sprite = "PostCardPreview/{}"});
}
constexpr framework::TableRules VisitRules{
    .name = "CatUnlockCardData", .members = VisitMembers, .key = "CatTotalLevel", .row = CheckCard};

}  // namespace activities::tables
