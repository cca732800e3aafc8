/*
 * Draws the crust around the playable cells and tells which swaps a fence stops. SetBorder looks
 * at the four sides of a tile, and for each open one builds an asset name from the side and the
 * shape of its two ends. Those shapes depend on neighbouring tiles, which is why the whole grid
 * must exist first.
 */
#include "match3/board/layers.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "match3/board/board_asset_path.h"
#include "match3/board/node.h"

namespace match3 {
namespace {

// A step across the grid, and the word for it in a border's name.
struct Way {
    std::string_view word;
    int rows, columns;
};

constexpr Way Top{"top", -1, 0}, Bottom{"bottom", 1, 0}, Left{"left", 0, -1}, Right{"right", 0, 1};

struct Side {
    Way outward, firstEnd, secondEnd;
    BoardAssetPath::Path (*folder)();
};

constexpr std::array<Side, 4> Sides{{
    {Top, Left, Right, BoardAssetPath::TileBorderTop},
    {Bottom, Left, Right, BoardAssetPath::TileBorderBottom},
    {Left, Top, Bottom, BoardAssetPath::TileBorderLeft},
    {Right, Top, Bottom, BoardAssetPath::TileBorderRight},
}};

// At its end an edge turns outwards in a bevel, runs straight on, or turns inwards in a corner.
std::string EndName(const Node& node, const Way& outward, const Way& end) {
    // The diagonal cell is tested first and wins. For the left end of a top edge, a tile up and to
    // the left gives "left_bevel", otherwise a tile on the left gives "top", and neither gives
    // "left_corner".
    if (Tile::TileNode(node.Neighbor(outward.rows + end.rows, outward.columns + end.columns)))
        return fmt::format("{}_bevel", end.word);
    if (Tile::TileNode(node.Neighbor(end.rows, end.columns))) return std::string(outward.word);
    return fmt::format("{}_corner", end.word);
}

}  // namespace

void Tile::Describe(Type<Tile>& type) {
    type.Field("borderPosition", &Tile::borderPosition);
}

bool Tile::TileNode(const Node* node) {
    return node && !node->tile->NoTile();
}

void Tile::SetBorder() {
    if (NoTile()) return;
    for (const auto& [outward, firstEnd, secondEnd, folder] : Sides) {
        // A neighbour outside the grid is no tile either, so cells on the rim get a border there.
        if (TileNode(node->Neighbor(outward.rows, outward.columns))) continue;
        // With nothing above or to the left, a tile on the right and none diagonally up from it,
        // the name is "top_left_corner_top".
        const std::string name = fmt::format("{}_{}_{}", outward.word, EndName(*node, outward, firstEnd),
                                             EndName(*node, outward, secondEnd));
        // Rows grow downwards but y grows upwards, hence the minus: the top side has rows -1 and
        // lands at y +0.55 by default.
        Instantiate(folder() + name, GetObject())
            ->SetLocalPosition(Vec2(outward.columns, -outward.rows) * borderPosition);
    }
}

// The direction is that of the moving piece. A piece going up is stopped by a Top fence on its own
// cell or, with `opposite`, by a Bottom fence on the cell it enters.
bool Fence::CannotSwap(SwapDirection direction, bool opposite) const {
    switch (direction) {
        case SwapDirection::Top: return type == (opposite ? FenceType::Bottom : FenceType::Top);
        case SwapDirection::Right: return type == (opposite ? FenceType::Left : FenceType::Right);
        case SwapDirection::Bottom: return type == (opposite ? FenceType::Top : FenceType::Bottom);
        case SwapDirection::Left: return type == (opposite ? FenceType::Right : FenceType::Left);
        case SwapDirection::None: break;
    }
    return false;
}

}  // namespace match3
