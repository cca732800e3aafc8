// The names that level files give to pieces, tiles and layer objects.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "match3/pieces/item_type.h"

namespace match3 {

// Each list is in the order of its layer's enumeration.
inline constexpr auto TileNames =
    std::to_array<std::string_view>({"none_tile", "pass_through_tile", "light_tile", "dark_tile"});
inline constexpr auto GrassNames = std::to_array<std::string_view>({"", "grass"});
inline constexpr auto WaffleNames = std::to_array<std::string_view>({"", "waffle_1", "waffle_2", "waffle_3"});
inline constexpr auto FreezeNames = std::to_array<std::string_view>({"", "freeze_1", "freeze_2", "freeze_3"});
inline constexpr auto CageNames = std::to_array<std::string_view>({"", "cage_1"});
inline constexpr auto FenceNames =
    std::to_array<std::string_view>({"", "fence_top", "fence_bottom", "fence_left", "fence_right"});

inline constexpr int ItemTypeCount = static_cast<int>(ItemType::Add5Moves) + 1;
// In the order of ItemType.
const std::array<std::string, ItemTypeCount>& ItemNames();

}  // namespace match3
