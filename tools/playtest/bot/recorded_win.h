// A won game as one line of text: the level, the seed and the moves, as in "41 7 c4> e2v d6*".
// A move is its column as a letter, its row, and the way of the drag or a star for a double tap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/bot/move.h"

namespace playtest {

struct RecordedWin {
    // From the top of the source tree.
    static constexpr std::string_view File = "tests/match3/recorded_wins.txt";

    // Throws std::runtime_error when the line is malformed.
    static RecordedWin Parse(std::string_view line);
    std::string ToString() const;

    int level = 0;
    std::uint64_t seed = 0;
    std::vector<Move> moves;
};

}  // namespace playtest
