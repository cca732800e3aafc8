// The boosters that are used on a piece, and those that are chosen before the level.
#pragma once

namespace economy {
enum class ItemType;
}

namespace match3 {

enum class BoosterType { None, BoxBreaker, SingleBreaker, ColumnBreaker, RowBreaker };

struct StartProp {
    // ClearCross, Rainbow, Bomb or AddMoves.
    economy::ItemType type;
    // False for one that a video paid for.
    bool fromStock = true;
};

}  // namespace match3
