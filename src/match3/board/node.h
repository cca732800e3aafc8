// One cell of the grid. Holes are cells too.
#pragma once

#include <vector>

#include "match3/board/layers.h"
#include "match3/pieces/item_type.h"

namespace match3 {

class Board;
class Item;

// Pieces come and go all the time, so a list of them holds checked handles.
using Items = std::vector<Ref<Item>>;

// None tries the row first and then the column.
enum class FindDirection { None, Row, Column };

class Node : public Component {
public:
    int OrderOnBoard() const;
    Vec2 Position() const { return GetObject()->Position(); }

    // ---- Neighbours; null outside the grid.
    Node* Neighbor(int rowsDown, int columnsRight) const;
    Node* Neighbor(SwapDirection direction) const;
    Node* TopNeighbor() const { return Neighbor(-1, 0); }
    Node* BottomNeighbor() const { return Neighbor(1, 0); }
    Node* LeftNeighbor() const { return Neighbor(0, -1); }
    Node* RightNeighbor() const { return Neighbor(0, 1); }
    // Whether a fence, on either cell, lies between this cell and that neighbour.
    bool IsFenced(SwapDirection direction) const;
    // The neighbour's piece, if it is free to move and no fence is in the way.
    Item* SwapPartner(SwapDirection direction) const;

    // ---- Making pieces. The new piece takes the cell; one that was there is not removed.
    // Draws the colour of a kind that leaves it to chance. Null for None.
    Item* GenerateItem(ItemType type);
    Item* InstantiateItem(ItemType type);
    // Removes the present piece at once, without a hit.
    Item* ChangeNodeItemToTargetType(ItemType type);
    // Takes over a piece from another cell. On the screen the piece stays where it is.
    void Receive(Item& piece);

    // The run of one colour through this cell: its own piece, those to the left or above, then the others. Empty when
    // it is shorter than `matches`.
    Items FindMatches(FindDirection direction = FindDirection::None, int matches = 3) const;

    // ---- Gravity
    bool CanGoThrough() const { return tile->type != TileType::None; }
    bool CanStoreItem() const { return !item && !tile->NoTile(); }
    bool CanGenerateNewItem() const;
    // The cells along which a piece can slide down into this one, from the piece's own to this. Empty when none can.
    std::vector<Node*> GetMovePath();

    // ---- Layers. Setting one to None removes it.
    void SetTile(TileType type);
    void SetLayer(FloorType type);
    void SetLayer(WaffleType type);
    void SetLayer(FenceType type);
    void SetLayer(FreezeType type);
    void SetLayer(CageType type);
    bool IsCovered() const { return cage || freeze; }

    void CageExplode();
    void FreezeExplode();
    void WaffleExplode();
    void GrassGenerate();

    Ref<Board> board;
    Ref<Tile> tile;
    Ref<Floor> floor;
    Ref<Waffle> waffle;
    Ref<Item> item;
    Ref<Fence> fence;
    Ref<Freeze> freeze;
    Ref<Cage> cage;
    int row = 0, column = 0;
};

}  // namespace match3
