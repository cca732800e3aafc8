/*
 * Plays whole levels on a real board by running engine frames until something is to be decided.
 * Play seeds the random source, builds the board and then alternates between one action and Settle
 * until a dialog opens; PlayLevel and ReplayLevel differ only in how they choose the move. The
 * board reports back through the BoardHost calls, which set the dialog and count the figures that
 * Play returns.
 */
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
    for (const double start = Time::Now(); !condition(); Engine::Get().RunFrame(Session::FrameTime)) {
        if (Time::Now() - start > LongestTurn) throw Failure("the board hangs");
    }
}

// `choose` gives nothing when there is no move.
LevelResult Play(const LevelLoader& level, std::uint64_t seed,
                 const std::function<std::optional<Move>(const Board&)>& choose) {
    // Seeded before the board is built, so that whatever the board draws while it is set up
    // follows from the seed too.
    Random::Source() = RandomSource(seed);
    const double start = Time::Now();
    std::vector<Move> made;
    BareBoard board(level);
    for (; board.dialog == BareBoard::Dialog::None; board.Settle()) {
        // The loop still runs Settle after this, so the ball's clearing is played out before a
        // move is chosen.
        if (board.UseEnergyBall()) continue;
        if (const std::optional<Move> move = choose(*board)) {
            board.Make(made.emplace_back(*move));
        } else {
            // Settle alone would return at once while the board still takes input, and the loop
            // would spin without running a frame.
            board.WaitForReshuffle();
        }
    }
    return {board.dialog == BareBoard::Dialog::Celebrate,
            board.movesMade,
            board->moveLeft,
            board->targetLefts,
            Time::Now() - start,
            board.regenerations,
            std::move(made)};
}

}  // namespace

BareEngine::BareEngine() : Engine({}) {
    app::RegisterTypes();
}

BareBoard::BareBoard(LevelLoader level, std::vector<StartProp> startProps)
    : shownMoves(level.Moves), board(Instantiate(BoardAssetPath::BoardPrefab())->Get<Board>()) {
    // This moves the level away, so shownMoves has to be copied from it before, in the initializer
    // list.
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
    // Energy above the target is dropped, not carried over to the next ball.
    energy = 0;
    board->DestroySameColorList(board->levelLoader.RandomColor(), false);
    return true;
}

void BareBoard::Revive() {
    // Settle returns at once while a dialog is set, so without this nothing after the revival
    // would be played out.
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

void BareBoard::ShowSpecialTextByType(SpecialTextType text) {
    if (text == SpecialTextType::NoMatch) ++regenerations;
}

LevelResult PlayLevel(const LevelLoader& level, std::uint64_t seed) {
    return Play(level, seed, [](const Board& board) -> std::optional<Move> {
        // A Bot holds a forecast of the board as it was when built, so each turn needs a new one.
        const std::vector<Move> moves = Bot(board).RankMoves();
        if (moves.empty()) return std::nullopt;
        return moves.front();
    });
}

LevelResult ReplayLevel(const LevelLoader& level, std::uint64_t seed, std::span<const Move> moves) {
    return Play(level, seed, [next = std::size_t{0}, moves](const Board& board) mutable -> std::optional<Move> {
        const std::vector<Move> possible = PossibleMoves(board);
        // A turn without a possible move uses up none of the recorded ones.
        if (possible.empty()) return std::nullopt;
        if (next == moves.size()) throw Failure("the game goes on after its last move");
        if (std::ranges::count(possible, moves[next]) == 0)
            throw Failure(fmt::format("move {} cannot be made", next + 1));
        return moves[next++];
    });
}

}  // namespace playtest
