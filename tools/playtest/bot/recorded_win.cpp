/*
 * Converts between a recorded win and its line of text. One table of arrows serves both ways,
 * since a character's place in it is the number of its direction.
 */
#include "playtest/bot/recorded_win.h"

#include <sstream>
#include <stdexcept>

namespace playtest {
namespace {

// In the order of SwapDirection.
constexpr std::string_view Arrows = "*^>v<";

}  // namespace

RecordedWin RecordedWin::Parse(std::string_view line) {
    std::istringstream words{std::string(line)};
    RecordedWin win;
    words >> win.level >> win.seed;
    char column = 0, arrow = 0;
    for (int row = 0; words >> column >> row >> arrow && Arrows.find(arrow) != Arrows.npos;)
        win.moves.push_back({row, column - 'a', static_cast<match3::SwapDirection>(Arrows.find(arrow))});
    // Writing the win out again catches whatever the loop stopped at. For "41 7 c4> x" it keeps
    // one move and gives "41 7 c4>", which differs.
    if (win.ToString() != line) throw std::runtime_error(fmt::format("\"{}\" is not a recorded win", line));
    return win;
}

std::string RecordedWin::ToString() const {
    std::string line = fmt::format("{} {}", level, seed);
    for (const auto& [row, column, direction] : moves)
        line += fmt::format(" {:c}{}{}", 'a' + column, row, Arrows[static_cast<int>(direction)]);
    return line;
}

}  // namespace playtest
