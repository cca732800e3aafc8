// What the two calendars' rows must hold: a day each, in order.
#pragma once

#include "activities/sign_in/activity_service.h"
#include "activities/sign_in/sign_service.h"
#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace activities::tables {

// Shared by both tables, since SignData reads their rows alike: Day directly, and the item from
// the same row.
constexpr framework::Member DayMembers[] = {
    {.name = "Day", .least = 1},
    {.name = "ItemId", .isId = economy::IsCountable},
    {.name = "Amount", .least = 1, .most = economy::MostInAPack},
};
// Position counts from 0 and Day from 1, so the row at position 2 must say 3. The dialogs pick
// rows by index, and a misplaced row would give its prize on the wrong day.
inline void CheckDay(const framework::RowCheck& row) {
    if (row.Int("Day") != row.Position() + 1) row.Fail("Day", fmt::format("must be {}", row.Position() + 1));
}
// Equal bounds demand exactly seven rows, as SignDialog reads rows 0 to 6.
constexpr framework::TableRules SignRules{.name = "SignData",
                                          .members = DayMembers,
                                          .leastRows = SignService::StreakDays,
                                          .mostRows = SignService::StreakDays,
                                          .row = CheckDay};
// ActivityDialog reaches each day through at(), which would throw on a shorter table.
constexpr framework::TableRules ActivityRules{.name = "ActivityData",
                                              .members = DayMembers,
                                              .leastRows = ActivityService::TotalSignCount,
                                              .mostRows = ActivityService::TotalSignCount,
                                              .row = CheckDay};

}  // namespace activities::tables
