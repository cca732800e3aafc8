// The things on a cell besides its piece. Each is a child of the cell's object.
#pragma once

#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"
#include "match3/board/swap_direction.h"
#include "match3/level/layer_types.h"

namespace match3 {

using namespace framework;

class Node;

template <class Kind>
class Layer : public Component {
public:
    Kind type{};
    Ref<Node> node;
};

class Tile : public Layer<TileType> {
public:
    static void Describe(Type<Tile>& type);
    // Whether the cell exists and is playable.
    static bool TileNode(const Node* node);

    bool NoTile() const { return !IsPlayable(type); }
    // Puts a piece of the tray's crust on each open side. All tiles must exist by then.
    void SetBorder();

private:
    float borderPosition = 0.55f;
};

class Fence : public Layer<FenceType> {
public:
    // `opposite` is set for the fence of the cell that the piece would enter.
    bool CannotSwap(SwapDirection direction, bool opposite) const;
};

class Floor : public Layer<FloorType> {};
class Waffle : public Layer<WaffleType> {};
// The piece under it neither moves nor matches.
class Freeze : public Layer<FreezeType> {};
// The piece in it matches but does not move.
class Cage : public Layer<CageType> {};

}  // namespace match3
