// What a cell can have besides its piece.
#pragma once

namespace match3 {

// None is a hole that stops falling pieces; they cross a PassThrough cell but never rest on it.
enum class TileType { None, PassThrough, LightTile, DarkTile };
enum class FloorType { None, Grass };
enum class WaffleType { None, Waffle1, Waffle2, Waffle3 };
enum class FenceType { None, Top, Bottom, Left, Right };
enum class FreezeType { None, Freeze1, Freeze2, Freeze3 };
enum class CageType { None, Cage1 };

constexpr bool IsPlayable(TileType tile) {
    return tile == TileType::LightTile || tile == TileType::DarkTile;
}

}  // namespace match3
