// What the wheel's sectors must hold.
#pragma once

#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace activities::tables {

// As many as "UI/SpinDialog" has.
constexpr int WheelSectors = 6;

// A weight of 0 is allowed: the sector is shown but cannot be won.
constexpr framework::Member SectorMembers[] = {
    {.name = "ItemId", .isId = economy::IsCountable},
    {.name = "Amount", .least = 1, .most = economy::MostInAPack},
    {.name = "Weight", .least = 0, .most = economy::MostInAPack},
};
// With no weight at all, GetLuckyIndex would find no winner and each spin would be used up for
// nothing.
inline void RequireSomeWeight(const framework::JToken& sectors) {
    if (std::ranges::none_of(sectors, [](const framework::JToken& row) { return row["Weight"].AsInt() > 0; }))
        throw engine::ContentError("no sector has any weight");
}
// The row count is exact because each icon takes the row of its own index and the turn reckons
// with six sectors of 60 degrees.
constexpr framework::TableRules SpinRules{.name = "SpinData",
                                          .members = SectorMembers,
                                          .leastRows = WheelSectors,
                                          .mostRows = WheelSectors,
                                          .read = RequireSomeWeight};

}  // namespace activities::tables
