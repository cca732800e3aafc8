#include "playtest/bot/bot.h"

#include "match3/pieces/item.h"

namespace playtest {

using namespace match3;

namespace {

using Happening = Forecast::Happening;

// Worth is measured in cookies of a wanted colour. This is in the order of TargetType.
constexpr std::array<float, 16> TargetBaseWorth{0, 0, 1, 2.5f, 3, 20, 14, 18, 22, 4, 28, 9, 3, 6, 3, 4};

constexpr float BreakerWorth = 5, RainbowWorth = 13, ExtraMovesWorth = 25, ObstacleWorth = 1, PieceWorth = 0.1f;
// For each cell that a collectible comes nearer to its exit.
constexpr float DescentWorth = 4;
constexpr float StirWorth = 0.5f;
// What each later pass of a cascade counts for, against the one before.
constexpr float CascadeTrust = 0.6f;
// With this many moves left there is all the time to use what is made.
constexpr float PatientMoves = 4;

float SpecialWorth(ItemType piece) {
    return kind::IsRainbow(piece) ? RainbowWorth : kind::IsBreaker(piece) ? BreakerWorth : 0;
}

TargetType CountsFor(const Happening& happening) {
    switch (happening.kind) {
        case Happening::Kind::Destroyed: return TargetOf(happening.piece);
        case Happening::Kind::CageBroken: return TargetType::Cage;
        case Happening::Kind::WaffleBroken: return TargetType::Waffle;
        case Happening::Kind::GrassGrown: return TargetType::Grass;
        default: return TargetType::None;
    }
}

// Calls `found(move, outcome)` for each possible move.
template <class Found>
void ForEachMove(const Board& board, const Forecast& now, Found found) {
    using enum SwapDirection;
    Forecast outcome = now;
    for (const Item* piece : board.GetListItems()) {
        if (!piece->Movable()) continue;
        const Node& node = *piece->node;
        for (const SwapDirection direction : {Right, Bottom, Left, Top, None}) {
            if (direction != None) {
                const Item* const partner = node.SwapPartner(direction);
                const auto limit = board.Host().CheckItemLimitMoveInGame(node.OrderOnBoard());
                if (!partner || limit.value_or(direction) != direction) continue;
                // Which of the two is dragged matters only between breakers, and in a tutorial.
                const bool isRepeat = (direction == Left || direction == Top) && !limit &&
                                      !(kind::IsBreaker(piece->type) && kind::IsBreaker(partner->type));
                if (isRepeat) continue;
            }
            const Move move{node.row, node.column, direction};
            if (!outcome.Play(move)) continue;
            found(move, outcome);
            outcome = now;
        }
    }
}

}  // namespace

std::vector<Move> PossibleMoves(const Board& board) {
    std::vector<Move> moves;
    ForEachMove(board, Forecast(board), [&](const Move& move, const Forecast&) { moves.push_back(move); });
    return moves;
}

Bot::Bot(const Board& playedBoard)
    : board(playedBoard),
      now(board),
      stir(now.Cells().size()),
      patience(Clamp01(static_cast<float>(board.moveLeft - 1) / PatientMoves)) {
    // A target that lags behind the others matters more, and so do the last few of any.
    const std::vector<LevelTarget>& targets = board.levelLoader.LevelTargets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto left = static_cast<float>(board.targetLefts[i]);
        const float urgency = left > 0 ? 0.7f + left / static_cast<float>(targets[i].TargetAmount) + 2 / left : 0;
        targetWorth.push_back(TargetBaseWorth[static_cast<int>(targets[i].TargetType)] * urgency);
    }

    // Clearing under a cell moves everything above it.
    for (const Node* goal : board.Nodes()) {
        if (!IsGoal(now.Cells()[goal->OrderOnBoard()], goal->OrderOnBoard())) continue;
        for (int i = 0; i < std::ssize(stir); ++i) {
            const int down = i / board.levelLoader.Column - goal->row,
                      across = i % board.levelLoader.Column - goal->column;
            const int distance = std::abs(across) + (down < 0 ? -down : down / 3);
            stir[i] = std::max(stir[i], StirWorth / static_cast<float>(1 + distance));
        }
    }
}

bool Bot::IsGoal(const Forecast::Cell& cell, int index) const {
    const auto wants = [this](TargetType type) { return TargetWorth(type, 0) > 0; };
    const std::vector<int>& entrances = board.levelLoader.CollectibleGenerateMarkers;
    return (cell.waffle > 0 && wants(TargetType::Waffle)) || (cell.cage && wants(TargetType::Cage)) ||
           (!cell.grass && IsPlayable(cell.tile) && wants(TargetType::Grass)) ||
           (!kind::IsBiscuit(cell.piece) && wants(TargetOf(cell.piece))) ||
           (wants(TargetType::Collectible) &&
            (kind::IsCollectible(cell.piece) || std::ranges::count(entrances, index) > 0));
}

std::vector<Move> Bot::RankMoves() const {
    std::vector<std::pair<float, Move>> weighed;
    ForEachMove(board, now,
                [&](const Move& move, const Forecast& outcome) { weighed.emplace_back(Worth(outcome), move); });
    std::ranges::stable_sort(weighed, std::greater(), [](const auto& entry) { return entry.first; });

    std::vector<Move> moves;
    for (const auto& [worth, move] : weighed) moves.push_back(move);
    return moves;
}

float Bot::Worth(const Forecast& outcome) const {
    const std::vector<LevelTarget>& targets = board.levelLoader.LevelTargets;
    std::vector<int> lefts = board.targetLefts;
    float worth = CollectibleProgress(outcome);

    for (const Happening& happening : outcome.Happenings()) {
        float gain = patience * SideBenefit(happening);
        const TargetType type = CountsFor(happening);
        const int color = type == TargetType::Cookie ? kind::ColorOf(happening.piece) : 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (lefts[i] <= 0 || !targets[i].Accepts(type, color)) continue;
            --lefts[i];
            gain += targetWorth[i];
            break;
        }
        if (happening.piece == ItemType::Add5Moves) gain += ExtraMovesWorth;
        worth += gain * std::pow(CascadeTrust, static_cast<float>(happening.pass));
    }
    const bool wins = std::ranges::all_of(lefts, [](int left) { return left <= 0; });
    return wins ? std::numeric_limits<float>::max() : worth;
}

// What it does for later moves. A special is an asset: making one gains what firing it spends, so it is kept until
// its blast is worth more, and one that a target asks for is half collected once it is made.
float Bot::SideBenefit(const Happening& happening) const {
    const ItemType piece = happening.piece;
    const float asset = kind::IsSpecial(piece) ? SpecialWorth(piece) + TargetWorth(TargetOf(piece), 0) * 0.7f : 0;
    switch (happening.kind) {
        case Happening::Kind::Made: return asset;
        case Happening::Kind::CageBroken:
        case Happening::Kind::FreezeBroken: return ObstacleWorth + 2 * stir[happening.index];
        case Happening::Kind::Destroyed:
            if (kind::IsFixed(piece) || kind::IsMarshmallow(piece)) return ObstacleWorth + 2 * stir[happening.index];
            return PieceWorth + stir[happening.index] - asset * 0.8f;
        default: return 0;
    }
}

float Bot::TargetWorth(TargetType type, int color) const {
    float worth = 0;
    for (std::size_t i = 0; i < targetWorth.size(); ++i) {
        if (board.levelLoader.LevelTargets[i].Accepts(type, color)) worth = std::max(worth, targetWorth[i]);
    }
    return worth;
}

float Bot::CollectibleProgress(const Forecast& outcome) const {
    const LevelLoader& level = board.levelLoader;
    const auto standing = [&](const Forecast& state) {
        float sum = 0;
        for (int i = 0; i < std::ssize(state.Cells()); ++i) {
            const ItemType piece = state.Cells()[i].piece;
            const float worth =
                kind::IsCollectible(piece) ? TargetWorth(TargetType::Collectible, kind::ColorOf(piece)) : 0;
            if (worth <= 0) continue;
            // A step sideways takes a swap of its own, so it is much further than a step down.
            int distance = 3 * (level.Row + level.Column);
            for (int row = i / level.Column; row < level.Row; ++row) {
                for (int column = 0; column < level.Column; ++column) {
                    if (!level.IsCollectibleExit(row, column)) continue;
                    distance = std::min(distance, row - i / level.Column + 3 * std::abs(column - i % level.Column));
                }
            }
            sum += distance == 0 ? worth : -DescentWorth * static_cast<float>(distance);
        }
        return sum;
    };
    return standing(outcome) - standing(now);
}

}  // namespace playtest
