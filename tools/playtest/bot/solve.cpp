/*
 * Plays the open level by pointer and describes its board. Solve waits until the board takes
 * input, makes one action and waits again, so each choice is made on a settled board. The cells'
 * positions are turned into design coordinates in one place, which the moves, the JSON and
 * CellPoint share.
 */
#include "playtest/bot/solve.h"

#include <fmt/ranges.h>

#include "engine/render/camera.h"
#include "match3/boosters/energy_ball.h"
#include "match3/level/level_names.h"
#include "match3/pieces/item.h"
#include "playtest/bot/bot.h"
#include "playtest/level_help.h"
#include "playtest/view.h"

namespace playtest {

using namespace match3;

namespace {

// In seconds.
constexpr float LongestTurn = 300, Glance = 0.25f;
constexpr int MostActions = 1000;

bool HasEnded() {
    return IsOpen("UI/CelebrateDialog") || IsOpen("UI/RevivalDialog") || IsOpen("UI/LoseDialog");
}

Vec2 Where(const Node& cell) {
    return WorldToDesign(cell.Position());
}

bool UseEnergyBall(Session& session) {
    // The ball is looked for among the parents of what can be tapped now, so one that is covered
    // or not ready is passed over.
    for (const auto& [object, at] : ReachableControls()) {
        const EnergyBall* const ball = object->GetInParents<EnergyBall>();
        if (!ball || !ball->IsReady()) continue;
        session.Tap(at);
        return true;
    }
    return false;
}

bool MakeBestMove(Session& session, const Board& board) {
    const std::vector<Move> moves = Bot(board).RankMoves();
    if (moves.empty()) return false;
    MakeMove(session, board, moves.front());
    return true;
}

// A cell without a tile gives just its tile's name. Otherwise the piece comes first, or "empty",
// and each layer present adds a plus sign and its name. The enum values index the name tables, so
// both must keep the same order.
std::string CellText(const Node& cell) {
    if (cell.tile->NoTile()) return std::string(TileNames[static_cast<int>(cell.tile->type)]);
    std::string text = cell.item ? ItemNames()[static_cast<int>(cell.item->type)] : "empty";
    const auto add = [&](const auto& layer, const auto& names) {
        if (layer) text += fmt::format("+{}", names[static_cast<int>(layer->type)]);
    };
    add(cell.floor, GrassNames);
    add(cell.waffle, WaffleNames);
    add(cell.freeze, FreezeNames);
    add(cell.cage, CageNames);
    add(cell.fence, FenceNames);
    return text;
}

}  // namespace

// A drag needs a neighbor in the move's direction, because the result of Neighbor is dereferenced
// untested.
void MakeMove(Session& session, const Board& board, const Move& move) {
    const Node& cell = *board.GetNode(move.row, move.column);
    if (move.IsDoubleTap()) {
        session.Tap(Where(cell));
        session.Tap(Where(cell));
    } else {
        session.Drag(Where(cell), Where(*cell.Neighbor(move.direction)));
    }
}

bool Solve(Session& session) {
    session.Until("UI/GameBoard");
    const Ref<Board> board = Board::Ins();
    for (int actions = 0; actions < MostActions; ++actions) {
        // HasEnded is asked first, so an end dialog stops the wait whatever the board says.
        // Running out of time leads to the Failure below, as does using up the actions.
        if (!session.WaitFor([&] { return HasEnded() || board->CheckCanOperate(); }, LongestTurn)) break;
        if (HasEnded()) return IsOpen("UI/CelebrateDialog");
        // The first helper that acts stops the chain, so there is one action to a turn. The
        // tutorial goes before the bot's own choice.
        const bool acted = FollowLevelHelp(session) || UseEnergyBall(session) || MakeBestMove(session, *board);
        // Without this wait a turn with nothing to do would come round again with no game time
        // passed. It still counts as an action.
        if (!acted) session.Wait(Glance);
    }
    throw Failure(fmt::format("the level does not end; the screens are {}", OpenScreens()));
}

JObject LookAtBoard(const Board& board) {
    const LevelLoader& level = board.levelLoader;
    JArray targets, rows;
    // Targets and what is left of them are separate lists matched by index.
    for (std::size_t i = 0; i < level.LevelTargets.size(); ++i) {
        const LevelTarget& target = level.LevelTargets[i];
        targets.Add(
            JObject{{"type", target.TargetType}, {"color", target.TargetColor}, {"left", board.targetLefts[i]}});
    }
    for (int row = 0; row < level.Row; ++row) {
        JArray cells;
        for (int column = 0; column < level.Column; ++column) cells.Add(CellText(*board.GetNode(row, column)));
        rows.Add(cells);
    }
    const IVec2 first = glm::round(Where(*board.GetNode(0, 0)));
    return {{"level", level.Level},
            {"ready", board.CheckCanOperate()},
            {"moves", board.moveLeft},
            {"targets", targets},
            {"x", first.x},
            {"y", first.y},
            {"cellSize", Board::NodeSize() * DesignPixelsPerUnit},
            {"rows", rows}};
}

std::optional<Vec2> CellPoint(int row, int column) {
    const Board* board = Board::Ins();
    if (!board) return std::nullopt;
    const LevelLoader& level = board->levelLoader;
    // The range is tested before GetNode, whose result is dereferenced.
    if (row < 0 || row >= level.Row || column < 0 || column >= level.Column) return std::nullopt;
    return Where(*board->GetNode(row, column));
}

}  // namespace playtest
