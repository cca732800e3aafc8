/*
 * Each turn waits until the board takes input or a losing dialog is open, then drags the swap that
 * the bot ranks last.
 */
#include "playtest/bot/flounder.h"

#include "playtest/bot/bot.h"
#include "playtest/bot/solve.h"
#include "playtest/view.h"

namespace playtest {

using namespace match3;

namespace {

// In seconds.
constexpr float LongestTurn = 60, Glance = 0.25f;
constexpr int MostTurns = 1000;

bool IsOutOfMoves() {
    return IsOpen("UI/RevivalDialog") || IsOpen("UI/LoseDialog");
}

}  // namespace

void Flounder(Session& session) {
    session.Until("UI/GameBoard");
    const Ref<Board> board = Board::Ins();
    for (int turn = 0; turn < MostTurns; ++turn) {
        if (!session.WaitFor([&] { return IsOutOfMoves() || board->CheckCanOperate(); }, LongestTurn)) break;
        // The wait ends for either reason, so the dialogs are looked at again before a move.
        if (IsOutOfMoves()) return;
        std::vector<Move> swaps = Bot(*board).RankMoves();
        std::erase_if(swaps, [](const Move& move) { return move.IsDoubleTap(); });
        if (!swaps.empty()) MakeMove(session, *board, swaps.back());
        session.Wait(Glance);
    }
    // Reached when a turn outlasts LongestTurn or when MostTurns turns have gone by.
    throw Failure("the level was not lost");
}

}  // namespace playtest
