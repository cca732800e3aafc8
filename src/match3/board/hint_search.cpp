/*
 * Searches the board for a move without changing it, and returns at the first one found. A rainbow
 * needs just one neighbour it can swap with, and a breaker needs another breaker beside it. The
 * colour search takes the cell of each movable piece as the gap to fill, and asks whether a
 * neighbour of the wanted colour could swap in and complete a line, first at its end and then in
 * its middle. An empty list means that nothing was found.
 */
#include "match3/board/hint_search.h"

#include "match3/board/board.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

using enum SwapDirection;

constexpr std::array Around{Left, Right, Top, Bottom};

// A piece comes into a cell from one side, and joins the two that lie in line on another.
struct Pattern {
    // {Bottom, Left} means that the piece below the cell moves up and joins the two to the left of
    // it. The two sides must differ, or one piece would be used twice.
    SwapDirection mover, partners;
};

constexpr std::array<Pattern, 12> Patterns{{
    {Bottom, Left},
    {Top, Left},
    {Bottom, Right},
    {Top, Right},
    {Right, Top},
    {Right, Bottom},
    {Left, Top},
    {Left, Bottom},
    {Left, Right},
    {Right, Left},
    {Top, Bottom},
    {Bottom, Top},
}};

Item* MatchableOfColor(const Node* cell, int color) {
    // A missing cell, an empty one and an unsuitable piece all give null, so callers can pass any
    // neighbour without a check.
    return cell && cell->item && cell->item->color == color && cell->item->Matchable() ? cell->item.Get() : nullptr;
}

Items HintAtLineEnd(const Node& cell, int color) {
    for (const Pattern& pattern : Patterns) {
        Item* const mover = MatchableOfColor(cell.Neighbor(pattern.mover), color);
        // The colour test says nothing about movement. SwapPartner adds that the mover is free and
        // that no fence is in its way.
        if (!mover || !cell.SwapPartner(pattern.mover)) continue;
        Item* const near = MatchableOfColor(cell.Neighbor(pattern.partners), color);
        // The far piece is one more step the same way: for a cell in column 4 with partners on the
        // left, near is in column 3 and far in column 2.
        Item* const far = near ? MatchableOfColor(near->node->Neighbor(pattern.partners), color) : nullptr;
        if (far) return {mover, near, far};
    }
    return {};
}

// A piece comes in between two others.
Items HintInLineMiddle(const Node& cell, int color) {
    const auto beside = [&](SwapDirection side) {
        return cell.IsFenced(side) ? nullptr : MatchableOfColor(cell.Neighbor(side), color);
    };
    for (const SwapDirection side : Around) {
        // The line runs across the mover's path: one from the left or right needs partners above
        // and below, one from above or below needs them left and right.
        const bool sideways = side == Left || side == Right;
        Item *const mover = beside(side), *const first = beside(sideways ? Top : Left),
                    *const second = beside(sideways ? Bottom : Right);
        if (mover && mover->Movable() && first && second) return {mover, first, second};
    }
    return {};
}

}  // namespace

Items GetHintByRainbowItem(const Board& board) {
    for (Item* rainbow : board.ItemsOfKind(kind::IsRainbow)) {
        const auto hasPartner = [&](SwapDirection side) { return rainbow->node->SwapPartner(side) != nullptr; };
        if (rainbow->Movable() && std::ranges::any_of(Around, hasPartner)) return {rainbow};
    }
    return {};
}

Items GetHintByBreaker(const Board& board) {
    for (Item* breaker : board.ItemsOfKind(kind::IsBreaker)) {
        if (!breaker->Movable()) continue;
        for (const SwapDirection side : Around) {
            Item* const partner = breaker->node->SwapPartner(side);
            if (partner && kind::IsBreaker(partner->type)) return {partner, breaker};
        }
    }
    return {};
}

Items GetHintByColor(const Board& board, RandomSource& random) {
    std::vector<int> colors = board.levelLoader.UsingColors;
    random.Shuffle(colors);
    for (const int color : colors) {
        for (int column = 0; column < board.levelLoader.Column; ++column) {
            for (const Item* piece : board.ColumnItems(column)) {
                // The swap sends this piece to the mover's cell, so it has to be movable too.
                if (!piece->Movable()) continue;
                Items hint = HintAtLineEnd(*piece->node, color);
                if (hint.empty()) hint = HintInLineMiddle(*piece->node, color);
                if (!hint.empty()) return hint;
            }
        }
    }
    return {};
}

}  // namespace match3
