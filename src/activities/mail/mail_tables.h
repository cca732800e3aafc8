// What the letters' rows must hold. An empty table is no letters.
#pragma once

#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace activities::tables {

// As many presents as a letter of "UI/MailDialog" has icons.
constexpr int MostPresents = 3;

constexpr framework::Member LetterMembers[] = {
    {.name = "MailId", .least = 1},
    {.name = "DescKey", .kind = framework::Kind::Text, .text = "{}"},
    {.name = "ItemId", .kind = framework::Kind::IntList, .isId = economy::IsCountable, .mostCount = MostPresents},
    {.name = "Amount",
     .kind = framework::Kind::IntList,
     .least = 1,
     .most = economy::MostInAPack,
     .sameLengthAs = "ItemId"},
};
constexpr framework::TableRules MailRules{.name = "MailData", .members = LetterMembers, .key = "MailId"};

}  // namespace activities::tables
