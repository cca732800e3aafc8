// What the rows of the rooms' and the furniture's tables must hold.
#pragma once

#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"
#include "home/decorations/base_decorate.h"
#include "home/houses/room_info.h"

namespace home::tables {

using framework::Kind;
using framework::Member;
using framework::TableRules;

// As many as "UI/DecorateReward" has icons.
constexpr int MostCompletionItems = 3;

// Declared ahead of the rules, which take the addresses of both functions as their row checks.
void CheckRoom(const framework::RowCheck& row);
void CheckSlot(const framework::RowCheck& row);

// A column may appear twice when it needs a second picture, as HouseId does for its selected
// state. Ids and amounts are parallel lists, so each amount list must be as long as its id list;
// the plot rewards have exactly one entry for each gift.
constexpr Member RoomMembers[] = {
    {.name = "RoomId", .least = 1, .text = "RoomName_{}", .templ = "Room/{}"},
    {.name = "HouseId", .least = 1, .text = "HouseName_{}", .sprite = "Scene/i_house_{}"},
    {.name = "HouseId", .sprite = "Scene/i_house_select_{}"},
    {.name = "ItemId", .isId = economy::IsCountable},
    {.name = "Amount", .least = 1, .most = economy::MostInAPack},
    {.name = "StrengthTime", .least = 0, .most = 7 * 24 * 3600},
    {.name = "CompleteItemId", .kind = Kind::IntList, .isId = economy::IsCountable, .mostCount = MostCompletionItems},
    {.name = "CompleteAmount",
     .kind = Kind::IntList,
     .least = 1,
     .most = economy::MostInAPack,
     .sameLengthAs = "CompleteItemId"},
    {.name = "PlotRewardIds",
     .kind = Kind::IntList,
     .isId = economy::IsCountable,
     .leastCount = RoomInfo::GiftCount,
     .mostCount = RoomInfo::GiftCount},
    {.name = "PlotRewardAmounts",
     .kind = Kind::IntList,
     .least = 1,
     .most = economy::MostInAPack,
     .sameLengthAs = "PlotRewardIds"},
};
// At least one row is required because a new game opens the first room of the table.
constexpr TableRules RoomRules{
    .name = "RoomData", .members = RoomMembers, .leastRows = 1, .key = "RoomId", .row = CheckRoom};

// The room must exist in RoomData, or loading the slot would throw. The type bounds are the ends
// of the furniture part of the enum, 101 to 110, so a kind added after Sundries needs a new upper
// bound here.
constexpr Member SlotMembers[] = {
    {.name = "RoomId", .in = {"RoomData", "RoomId"}},
    {.name = "DecorateId"},
    {.name = "DecorateType",
     .least = static_cast<int>(DecorateType::WallAndFloor),
     .most = static_cast<int>(DecorateType::Sundries),
     .sprite = "DecorateType/i_decorate_type_{}"},
    {.name = "Cost", .kind = Kind::IntList, .least = 1, .most = economy::MostInAPack},
};
constexpr TableRules SlotRules{.name = "FixedDecorate", .members = SlotMembers, .key = "DecorateId", .row = CheckSlot};

// The movable kinds run from 201 to 206. Unlike furniture, these may cost 0, and ByAd may be left
// out, which reads as not being for a video.
constexpr Member ToyMembers[] = {
    {.name = "DecorateId", .sprite = "DecorateIcon/FreeDecorate/{}", .templ = "FreeDecorate/{}"},
    {.name = "DecorateType",
     .least = static_cast<int>(DecorateType::Basin),
     .most = static_cast<int>(DecorateType::Bracket)},
    {.name = "Cost", .least = 0, .most = economy::MostInAPack},
    {.name = "ByAd", .least = 0, .most = 1, .optional = true},
};
// No row check is needed: the names of the template and the icon depend on DecorateId alone, while
// a slot's also combine the room and the variant.
constexpr TableRules ToyRules{.name = "FreeDecorate", .members = ToyMembers, .key = "DecorateId"};

}  // namespace home::tables
