/*
 * Builds the grid from the level's data and answers which pieces lie where. Init lays the nodes,
 * then the layers and pieces, and last recolours random cookies until no line of them is left or
 * the passes run out. Nodes are stored row by row, and the layer data follows the same order, so
 * one index serves both. The queries leave out empty cells and cells off the grid.
 */
#include "match3/board/board.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "match3/board/board_asset_path.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// Some layouts cannot be coloured without a line. The first cascade takes what is left of those.
constexpr int MostRecolorings = 100;

void AddPiece(Items& pieces, const Node* node) {
    if (node && node->item) pieces.push_back(node->item);
}

}  // namespace

void Board::Describe(Type<Board>& type) {
    type.Field("nodesParent", &Board::nodesParent);
    type.Field("boardMask", &Board::boardMask);
}

// Meant for one call per board, since targets and nodes are appended to their lists.
void Board::Init(LevelLoader level, BoardHost& boardHost, std::vector<StartProp> chosenProps) {
    levelLoader = std::move(level);
    host = &boardHost;
    startProps = std::move(chosenProps);
    moveLeft = levelLoader.Moves;
    for (const LevelTarget& target : levelLoader.LevelTargets) targetLefts.push_back(target.TargetAmount);

    GenerateBoard();
    GenerateNoMatches();
}

void Board::GenerateNodes() {
    for (int row = 0; row < levelLoader.Row; ++row) {
        for (int column = 0; column < levelLoader.Column; ++column) {
            Object* const object = Instantiate(BoardAssetPath::NodePrefab(), nodesParent);
            object->SetName(fmt::format("Node {}", NodeOrder(row, column)));
            object->SetLocalPosition(NodeLocalPosition(row, column));
            Node& node = *nodes.emplace_back(object->Get<Node>());
            node.board = this;
            node.row = row;
            node.column = column;
            node.SetTile(levelLoader.TileLayerData[node.OrderOnBoard()]);
        }
    }
}

void Board::GenerateBoard() {
    const auto generateLayer = [this](const auto& cells) {
        // Cell i belongs to node i. A layer may have fewer cells than the board, but not more.
        for (std::size_t i = 0; i < cells.size(); ++i) nodes[i]->SetLayer(cells[i]);
    };

    GenerateNodes();
    // A pass of its own, so that every node has its tile before the first border is set.
    for (Node* node : nodes) node->tile->SetBorder();
    generateLayer(levelLoader.FloorLayerData);
    generateLayer(levelLoader.WaffleLayerData);
    for (Node* node : nodes) {
        if (node->CanStoreItem()) node->GenerateItem(levelLoader.ItemLayerData[node->OrderOnBoard()]);
    }
    generateLayer(levelLoader.FenceLayerData);
    generateLayer(levelLoader.FreezeLayerData);
    generateLayer(levelLoader.CageLayerData);
    GenerateCollectibleBoxes();
}

void Board::GenerateNoMatches() {
    bool recolored = true;
    // Ends early once a pass changes nothing, either because no match is left or because the
    // remaining ones hold only pieces fixed by the level.
    for (int pass = 0; recolored && pass < MostRecolorings; ++pass) {
        recolored = false;
        for (const Items& match : GetMatches()) {
            int count = 0;
            for (Item* piece : match) {
                if (!piece || piece->OriginCookieType() != ItemType::CookieRandom) continue;
                // The count rises only for random pieces, so each in the group passes on a
                // different number: three of colour 2 give 2, 3 and 4.
                piece->GenerateColor(piece->color + count++);
                recolored = true;
            }
        }
    }
}

Vec2 Board::NodeLocalPosition(int row, int column) const {
    // The grid is centred on the parent, and rows grow downwards while y grows upwards. On a 9 by
    // 9 board the middle is (4, 4), so row 0, column 0 lies at (-3.84, 3.84).
    const Vec2 middle = Vec2(levelLoader.Column - 1, levelLoader.Row - 1) / 2.0f;
    return (Vec2(column, row) - middle) * Vec2(NodeSize(), -NodeSize());
}

Node* Board::GetNode(int row, int column) const {
    // The column needs its own check: on a board 9 wide, row 0, column 9 would otherwise give
    // index 9, the first cell of row 1.
    if (row < 0 || column < 0 || row >= levelLoader.Row || column >= levelLoader.Column) return nullptr;
    return nodes[NodeOrder(row, column)];
}

Items Board::GetListItems() const {
    Items pieces;
    for (const Node* node : nodes) AddPiece(pieces, node);
    return pieces;
}

Items Board::ItemsOfKind(bool (*isOfKind)(ItemType)) const {
    Items pieces;
    for (const Node* node : nodes) {
        if (node->item && isOfKind(node->item->type)) pieces.push_back(node->item);
    }
    return pieces;
}

Items Board::ColumnItems(int column) const {
    Items pieces;
    for (int row = 0; row < levelLoader.Row; ++row) AddPiece(pieces, GetNode(row, column));
    return pieces;
}

Items Board::RowItems(int row) const {
    Items pieces;
    for (int column = 0; column < levelLoader.Column; ++column) AddPiece(pieces, GetNode(row, column));
    return pieces;
}

Items Board::ItemAround(const Node& node) const {
    Items pieces;
    // The offsets include 0, 0, so the node's own piece is in the list.
    for (const int down : {-1, 0, 1}) {
        for (const int right : {-1, 0, 1}) AddPiece(pieces, node.Neighbor(down, right));
    }
    return pieces;
}

Items Board::XCrossItems(const Node& node) const {
    Items pieces;
    for (int row = 0; row < levelLoader.Row; ++row) {
        // Both diagonals are this many columns away in this row. For a node at row 3, column 2,
        // row 1 gives 2, hence columns 0 and 4. In the node's own row the two meet, and the second
        // is skipped so that the piece is not listed twice.
        const int away = node.row - row;
        AddPiece(pieces, GetNode(row, node.column - away));
        if (away != 0) AddPiece(pieces, GetNode(row, node.column + away));
    }
    return pieces;
}

}  // namespace match3
