#include "playtest/bot/bare_board.h"

#include "app/game.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "match3/board/board_asset_path.h"
#include "match3/boosters/energy_ball.h"
#include "match3/pieces/item.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"

namespace playtest {

using namespace match3;

namespace {

// In seconds. A board of two or three colours can cascade for minutes.
constexpr double LongestTurn = 1800;

void RunFramesUntil(const std::function<bool()>& condition) {
    for (const double start = Time::Now(); !condition(); Engine::Get().RunFrame(BareBoard::FrameTime)) {
        if (Time::Now() - start > LongestTurn) throw Failure("the board hangs");
    }
}

}  // namespace

BareEngine::BareEngine() : Engine({}) {
    app::RegisterTypes();
}

BareBoard::BareBoard(LevelLoader level, std::vector<StartProp> startProps)
    : shownMoves(level.Moves), board(Instantiate(BoardAssetPath::BoardPrefab())->Get<Board>()) {
    board->Init(std::move(level), *this, std::move(startProps));
    shownTargets = board->targetLefts;
    board->OnTargetDialogClose();
}

BareBoard::~BareBoard() {
    if (board) board->GetObject()->DestroyNow();
}

void BareBoard::Make(const Move& move) {
    Item& piece = *board->GetNode(move.row, move.column)->item;
    board->ResetBoard();
    if (move.IsDoubleTap()) {
        piece.OnDoubleClick();
    } else {
        piece.TrySwap(move.direction);
    }
}

bool BareBoard::UseEnergyBall() {
    if (energy < EnergyBall::FullEnergyTarget) return false;
    energy = 0;
    board->DestroySameColorList(board->levelLoader.RandomColor(), false);
    return true;
}

void BareBoard::Revive() {
    dialog = Dialog::None;
    board->RevivalByAddMoves();
}

void BareBoard::Settle() {
    RunFramesUntil([this] { return dialog != Dialog::None || board->CheckCanOperate(); });
}

void BareBoard::WaitForReshuffle() {
    RunFramesUntil([this] { return !board->CheckCanOperate(); });
}

void BareBoard::DecreaseMoves(bool) {
    --shownMoves;
    ++movesMade;
}

LevelResult PlayLevel(const LevelLoader& level, std::uint64_t seed) {
    Random::Source() = RandomSource(seed);
    const double start = Time::Now();
    BareBoard board(level);
    for (; board.dialog == BareBoard::Dialog::None; board.Settle()) {
        if (board.UseEnergyBall()) continue;
        if (const std::vector<Move> moves = Bot(*board).RankMoves(); !moves.empty()) {
            board.Make(moves.front());
        } else {
            board.WaitForReshuffle();
        }
    }
    return {board.dialog == BareBoard::Dialog::Celebrate, board.movesMade, board->moveLeft, board->targetLefts,
            Time::Now() - start};
}

}  // namespace playtest
