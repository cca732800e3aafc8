/*
 * Gives a cell its view of the grid: neighbours, fences, the colour run through it, and the path
 * by which a piece can slide into it. Neighbours are looked up through the board by row and
 * column, and the other queries build on that lookup. A cell and its piece point at each other,
 * and InstantiateItem and Receive set both links together.
 */
#include "match3/board/node.h"

#include "engine/assets/template.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// Looks upwards from an empty cell for a piece that can slide down to it: straight up through empty cells first, then
// to the left, then to the right. `searched` keeps a wide empty region from being walked once for every route into it.
bool FindSlide(Node& cell, std::vector<bool>& searched, std::vector<Node*>& path) {
    // A cell seen before has already failed, since a success ends the whole search, so it need not
    // be tried again.
    if (searched[cell.OrderOnBoard()]) return false;
    searched[cell.OrderOnBoard()] = true;

    for (const int sideways : {0, -1, 1}) {
        Node* const above = cell.Neighbor(-1, sideways);
        if (!above) continue;
        if (above->item) {
            // A piece straight above is passed over even if it can move; a path begins at a
            // movable piece diagonally above some cell of the route.
            if (sideways == 0 || !above->item->Movable()) continue;
            path.push_back(above);
        } else if (!above->CanGoThrough() || !FindSlide(*above, searched, path)) {
            continue;
        }
        // Cells are added as the recursion returns, so the path starts at the piece. If it sits at
        // row 2, column 3 and slides through (3, 4) into (4, 4), the path is (2, 3), (3, 4), (4,
        // 4).
        path.push_back(&cell);
        return true;
    }
    return false;
}

bool Continues(const Node* cell, int color) {
    const Item* piece = cell ? cell->item.Get() : nullptr;
    // A piece already being destroyed breaks the run, so it is not matched a second time.
    return piece && piece->color == color && !piece->destroying && piece->Matchable();
}

// The line through a cell along which the columns, or else the rows, change.
Items Run(const Node& cell, bool alongRow, int matches) {
    const int color = cell.item->color;
    const auto at = [&](int steps) { return alongRow ? cell.Neighbor(0, steps) : cell.Neighbor(steps, 0); };
    int before = 0, after = 0;
    while (Continues(at(-before - 1), color)) ++before;
    while (Continues(at(after + 1), color)) ++after;
    // The 1 is the cell itself: two before and one after make 4, enough for a match of 3.
    if (before + 1 + after < matches) return {};

    Items run{cell.item};
    for (int i = 1; i <= before; ++i) run.push_back(at(-i)->item);
    for (int i = 1; i <= after; ++i) run.push_back(at(i)->item);
    return run;
}

}  // namespace

int Node::OrderOnBoard() const {
    return board->NodeOrder(row, column);
}

Node* Node::Neighbor(int rowsDown, int columnsRight) const {
    return board->GetNode(row + rowsDown, column + columnsRight);
}

Node* Node::Neighbor(SwapDirection direction) const {
    switch (direction) {
        case SwapDirection::Top: return TopNeighbor();
        case SwapDirection::Right: return RightNeighbor();
        case SwapDirection::Bottom: return BottomNeighbor();
        case SwapDirection::Left: return LeftNeighbor();
        case SwapDirection::None: break;
    }
    return nullptr;
}

bool Node::IsFenced(SwapDirection direction) const {
    const Node* const other = Neighbor(direction);
    return (fence && fence->CannotSwap(direction, false)) ||
           (other && other->fence && other->fence->CannotSwap(direction, true));
}

Item* Node::SwapPartner(SwapDirection direction) const {
    const Node* const other = Neighbor(direction);
    return other && other->item && other->item->Movable() && !IsFenced(direction) ? other->item.Get() : nullptr;
}

Item* Node::GenerateItem(ItemType type) {
    const LevelLoader& level = board->levelLoader;
    switch (type) {
        case ItemType::CookieRandom: return InstantiateItem(level.RandomCookie());
        case ItemType::GingerbreadRandom: return InstantiateItem(kind::Gingerbread(level.RandomColor()));
        case ItemType::RockCandyRandom: return InstantiateItem(kind::RockCandy(level.RandomColor()));
        default: return InstantiateItem(type);
    }
}

Item* Node::InstantiateItem(ItemType type) {
    const std::string path = BoardAssetPath::Piece(type);
    // Leaving before `item` is assigned means that a type without an asset keeps the cell as it
    // was.
    if (path.empty()) return nullptr;
    item = Instantiate(path, GetObject())->Get<Item>();
    item->node = this;
    item->board = board;
    item->type = type;
    item->color = kind::ColorOf(type);
    return item;
}

Item* Node::ChangeNodeItemToTargetType(ItemType type) {
    if (item) item->Remove();
    return GenerateItem(type);
}

void Node::Receive(Item& piece) {
    // In a swap the old cell may already hold the other piece. Once cell 2 has received A from
    // cell 1, B still names cell 2 as its node; when cell 1 receives B, clearing cell 2 unchecked
    // would lose A.
    if (piece.node->item == &piece) piece.node->item = nullptr;
    item = &piece;
    piece.node = this;

    // The position is read before the change of parent and put back after it, which keeps the
    // piece in place on the screen.
    const Vec2 position = piece.Position();
    piece.GetObject()->SetParent(GetObject());
    piece.GetObject()->SetPosition(position);
}

Items Node::FindMatches(FindDirection direction, int matches) const {
    if (!item || !Continues(this, item->color)) return {};
    // With None, a row run hides a column run through the same cell: the column is searched only
    // if the row gave nothing.
    Items run = direction == FindDirection::Column ? Items() : Run(*this, true, matches);
    return run.empty() && direction != FindDirection::Row ? Run(*this, false, matches) : run;
}

bool Node::CanGenerateNewItem() const {
    if (!CanStoreItem()) return false;
    // New pieces enter from above, so one hole of type None or one immovable piece higher in the
    // column cuts this cell off. Movable pieces do not.
    for (const Node* above = TopNeighbor(); above; above = above->TopNeighbor()) {
        if (!above->CanGoThrough() || (above->item && !above->item->Movable())) return false;
    }
    return true;
}

std::vector<Node*> Node::GetMovePath() {
    // OrderOnBoard indexes this list, so it needs one entry for each node.
    std::vector<bool> searched(board->Nodes().size());
    std::vector<Node*> path;
    FindSlide(*this, searched, path);
    return path;
}

}  // namespace match3
