// The open level as a playtest meets it: read from the screen and played by pointer.
#pragma once

#include <optional>

#include "framework/json/json.h"
#include "playtest/bot/move.h"
#include "playtest/session.h"

namespace match3 {
class Board;
}

namespace playtest {

// By pointer, as a player would.
void MakeMove(Session& session, const match3::Board& board, const Move& move);

// Lets the bot play until the celebration, the revival dialog or the lose dialog is open. True for a win.
bool Solve(Session& session);

framework::JObject LookAtBoard(const match3::Board& board);

// Where a tap reaches that cell of the open board, counted from 0 at the top left; none without a board or cell.
std::optional<Vec2> CellPoint(int row, int column);

}  // namespace playtest
