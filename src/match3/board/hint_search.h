// The searches for a move to show an idle player. Each gives the pieces to wobble, or none.
#pragma once

#include "engine/core/random.h"
#include "match3/board/node.h"

namespace match3 {

Items GetHintByRainbowItem(const Board& board);
Items GetHintByBreaker(const Board& board);
// A swap that makes a line of three. The colours are tried in a random order, so that the hint varies.
Items GetHintByColor(const Board& board, RandomSource& random);

}  // namespace match3
