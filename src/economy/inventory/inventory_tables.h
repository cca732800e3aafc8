// What the rows of the balance table and of the level tables must hold.
#pragma once

#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "framework/tables/table_rules.h"

namespace economy::tables {

using framework::Kind;
using framework::Member;
using framework::TableRules;

// One week, 604,800 seconds: the upper limit for every setting that is an interval.
constexpr int MostSeconds = 7 * 24 * 3600;

// Each setting's value, by its key. A count that is spent or paid is at least 1 and no more than a pack.
constexpr std::pair<std::string_view, Member> Settings[] = {
    {"MaxStrength", {.least = 1, .most = 100}},
    {"StrengthInterval", {.least = 1, .most = MostSeconds}},
    {"MailInterval", {.least = 1, .most = MostSeconds}},
    {"FullStrengthCost", {.least = 1, .most = MostInAPack}},
    {"VipCost", {.least = 1, .most = MostInAPack}},
    {"OneStrengthCost", {.least = 1, .most = MostInAPack}},
    {"AdToDiamond", {.least = 1, .most = MostInAPack}},
    {"AdToCoin", {.least = 1, .most = MostInAPack}},
    {"ExpendCatInterval", {.least = 1, .most = MostSeconds}},
    {"SpinCount", {.least = 0, .most = 100}},
    {"SpinInterval", {.least = 1, .most = MostSeconds}},
    {"MaxAdd5Count", {.least = 0, .most = 100}},
    {"RevivalExtraCost", {.least = 1, .most = MostInAPack}},
    {"RevivalExtraItem", {.kind = Kind::IntList, .least = 1, .most = MostInAPack, .leastCount = 4, .mostCount = 4}},
    {"UpSpinRateCost", {.least = 1, .most = MostInAPack}},
    {"AddSpinRate", {.kind = Kind::Number, .least = 0, .most = 100}},
    {"MaxAdCountNormal", {.least = 0, .most = 100}},
    {"MaxAdCount3", {.least = 0, .most = 100}},
    {"MaxAdCount5", {.least = 0, .most = 100}},
    {"MaxSavingPot", {.least = 1, .most = MostInAPack}},
    {"MinSavingPot", {.least = 1, .most = MostInAPack}},
    {"SavingPotDiamondCost", {.least = 1, .most = MostInAPack}},
    {"CombineRewardRate", {.kind = Kind::Number, .least = 0, .most = 100}},
    {"CombineReward", {.least = 0, .most = MostInAPack}},
    {"DrawDiamondCost", {.least = 1, .most = MostInAPack}},
};

// Applies the ranges of Settings to one row. A new setting needs an entry there, or its value is
// not checked.
void CheckSetting(const framework::RowCheck& row);

// Describes the key alone, because what "Value" may hold depends on that key; CheckSetting deals
// with it row by row.
constexpr Member SettingMembers[] = {{.name = "Key", .kind = Kind::Text}};
// Unlike the two tables below, this one names no key member and has a reader, which hands all the
// rows to MiscConfig together.
constexpr TableRules MiscConfigRules{
    .name = "MiscConfig", .members = SettingMembers, .row = CheckSetting, .read = [](const framework::JToken& rows) {
        MiscConfig::Read(rows.AsArray());
    }};

// Accepts countable kinds only, so the two energy kinds, 501 and 502, cannot have a row. The cap
// keeps an unlock level within the game's 450 levels.
constexpr Member UnlockMembers[] = {
    {.name = "ItemType", .isId = IsCountable},
    {.name = "UnLockLevel", .most = CommonService::MaxLevel},
};
// Keyed by kind, as CommonService keeps these rows in a map from ItemType and looks up one unlock
// level for each kind.
constexpr TableRules ItemUnlockRules{.name = "ItemUnlockData", .members = UnlockMembers, .key = "ItemType"};

// A level without its number of moves keeps the number that its map gives.
constexpr Member HardLevelMembers[] = {
    {.name = "Level", .least = 1, .most = CommonService::MaxLevel},
    {.name = "StepCount", .least = 0, .most = 999, .optional = true},
};
// Keyed by level, as CommonService looks up the level just won and expects at most one hard form
// for it.
constexpr TableRules LevelHardRules{.name = "LevelHardData", .members = HardLevelMembers, .key = "Level"};

}  // namespace economy::tables
