// What appears on the screen and can be hit by the pointer. Both follow one order: layer, order, place in the tree.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/assets/value.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// Back to front.
enum class SortingLayer { Background, Room, Default, Effect, Story, Tip, Top };

constexpr auto EnumNames(SortingLayer) {
    using enum SortingLayer;
    return std::to_array<EnumName<SortingLayer>>({{"Background", Background},
                                                  {"Room", Room},
                                                  {"Default", Default},
                                                  {"Effect", Effect},
                                                  {"Story", Story},
                                                  {"Tip", Tip},
                                                  {"Top", Top}});
}

// What an object inherits from those above it.
struct DrawState {
    // From the object's space to window pixels, y down.
    Matrix toWindow;
    Rect clip;
    float alpha = 1;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    bool takesPointer = true;

    // With a layer the order is absolute; without one it is added to the inherited order.
    void Sort(std::optional<SortingLayer> ownLayer, int ownOrder) {
        order = ownLayer ? ownOrder : order + ownOrder;
        layer = ownLayer.value_or(layer);
    }
};

// A component that changes how its object and everything below it is drawn.
class Modifier : public Component {
public:
    virtual void Apply(DrawState& state) const = 0;
};

// Draws in an object's own space.
class Painter {
public:
    struct Point {
        Vec2 position, uv;
        Color color;
    };

    Painter(DrawList& drawList, const DrawState& drawState) : state(drawState), list(drawList) {}

    // Window pixels to one local unit.
    float PixelsPerUnit() const;

    // `uv.min` is shown at `rect.min`.
    void Quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color);
    // With its pivot at the placement's origin, a design pixel to a unit.
    void Draw(const Sprite& sprite, const Matrix& placement, Color color);
    void Mesh(const Texture& texture, std::span<const Point> points, std::span<const int> indices);

    DrawState state;
    // Adds light instead of covering.
    bool additive = false;

private:
    DrawList& list;
};

class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    // Must change nothing that the game can see: a run is the same with and without drawing.
    virtual void Draw(Painter& painter) = 0;
    // Whether a point in the object's space is on it; asked only while `hit` is set. By default, its rectangle.
    virtual bool Contains(Vec2 local) const;

    Color color;
    // Takes the pointer, and keeps it from whatever lies behind.
    bool hit = false;
    bool grey = false;
    // See DrawState::Sort. By default it is drawn in the tree's order with the widgets around it.
    std::optional<SortingLayer> layer;
    int order = 0;
};

}  // namespace engine
