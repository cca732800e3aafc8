// What the rows of the season pass must hold.
#pragma once

#include "framework/tables/table_rules.h"

namespace economy::tables {

void CheckPassRow(const framework::RowCheck& row);

// Each award is "kind,count,seconds": a count of the kind, or, with seconds, that long of its free use.
constexpr framework::Member PassMembers[] = {
    {.name = "KeyCount", .least = 1},
    {.name = "NormalAward", .kind = framework::Kind::IntList, .least = 0, .leastCount = 3, .mostCount = 3},
    {.name = "AdvanceAward", .kind = framework::Kind::IntList, .least = 0, .leastCount = 3, .mostCount = 3},
};
constexpr framework::TableRules PassportRules{
    .name = "PassportData", .members = PassMembers, .leastRows = 1, .row = CheckPassRow};

}  // namespace economy::tables
