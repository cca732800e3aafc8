// One thing that a player can do with the pieces.
#pragma once

#include "match3/board/swap_direction.h"

namespace playtest {

struct Move {
    bool IsDoubleTap() const { return direction == match3::SwapDirection::None; }
    bool operator==(const Move&) const = default;

    int row = 0, column = 0;
    // The way in which the piece is dragged.
    match3::SwapDirection direction = match3::SwapDirection::None;
};

}  // namespace playtest
