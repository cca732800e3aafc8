// What the rows of the cats' tables must hold.
#pragma once

#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"
#include "home/cats/cat_info.h"
#include "home/cats/cat_service.h"

namespace home::tables {

using framework::Kind;
using framework::Member;
using framework::TableRules;

// Turns an enumerator into a plain number, so the limits below follow the enums.
constexpr int Id(auto value) {
    return static_cast<int>(value);
}

// Every cat in CatData needs two columns in each level row: cat 102 needs Cat_102 and
// Cat_102_Buff, the names that AddTargetExp reads.
void CheckCatLevels(const framework::RowCheck& row);

// CatBuff is listed twice because an entry holds one text pattern, and both the present and the
// next bonus have a text. Its upper limit names the last enumerator, so a bonus added after
// WinExtraCoin must replace it there.
constexpr Member CatMembers[] = {
    {.name = "CatId", .least = 1, .text = "CatName_{}", .sprite = "Scene/i_cat_icon_{}", .templ = "Cat/Cat_{}"},
    {.name = "FixHouse", .least = 0, .most = 1},
    {.name = "CatBuff", .least = 0, .most = Id(CatBuff::WinExtraCoin), .text = "CatBuffDesc_{}"},
    {.name = "CatBuff", .text = "CatBuffDescNext_{}"},
};
constexpr TableRules CatRules{.name = "CatData", .members = CatMembers, .leastRows = 1, .key = "CatId"};

// A row for each level, with a column of experience and one of bonus for each cat.
constexpr TableRules CatLevelRules{.name = "CatExpData", .leastRows = 2, .row = CheckCatLevels};

constexpr Member OutfitMembers[] = {
    {.name = "Id", .sprite = "CatDecorate/{}"},
    {.name = "Type", .least = Id(CatDecorateType::Head), .most = Id(CatDecorateType::Neck)},
};
constexpr TableRules OutfitRules{.name = "CatDecorateData", .members = OutfitMembers, .key = "Id"};

// AddType starts at the first need, which shuts out Normal, for which a cat has no slot. This
// relies on Needs running from the lowest enumerator to the highest.
constexpr Member CareItemMembers[] = {
    {.name = "PropId", .least = Id(economy::ItemType::CatFood), .most = Id(economy::ItemType::CatTeaser)},
    {.name = "AddType", .least = Id(Needs.front()), .most = Id(Needs.back()), .text = "CatValueDesc_{}"},
    {.name = "AddValue", .least = 1, .most = CatInfo::ValueMax},
    {.name = "AddExp", .least = 0, .most = economy::MostInAPack},
};
// Equal limits fix the table at as many rows as there are needs, now four.
constexpr TableRules CareItemRules{.name = "TrainPropData",
                                   .members = CareItemMembers,
                                   .leastRows = static_cast<int>(Needs.size()),
                                   .mostRows = static_cast<int>(Needs.size()),
                                   .key = "PropId"};

}  // namespace home::tables
