// Components that place or size objects from their content. They run late in a frame in which something changed.
#pragma once

#include <array>

#include "engine/assets/value.h"
#include "engine/scene/component.h"

namespace engine {

class Layout : public Component {
public:
    void Invalidate();
    // Brings every waiting layout up to date now.
    static void RebuildAll();

protected:
    virtual void Rebuild() = 0;

    void OnEnable() override { Invalidate(); }
    void OnResize() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

private:
    bool waiting = false;
};

enum class Flow { Row, Column };

constexpr auto EnumNames(Flow) {
    return std::to_array<EnumName<Flow>>({{"row", Flow::Row}, {"column", Flow::Column}});
}

// Lines up the active children, each at its own size, left to right or top to bottom.
class LayoutGroup : public Layout {
public:
    static void Describe(Type<LayoutGroup>& type);

    Flow flow = Flow::Row;
    // Starts a new line after this many; 0 never does.
    int wrap = 0;
    Vec2 spacing{};
    Insets padding;
    // Where the content sits in the rectangle, and each child in its line: 0 0 is the bottom left.
    Vec2 align{0.5f, 0.5f};
    bool fitWidth = false, fitHeight = false;

protected:
    void Rebuild() override;
};

// Keeps an object out of its parent's LayoutGroup.
class IgnoreLayout : public Component {};

// Sizes the object to what its Graphic asks for.
class SizeFitter : public Layout {
public:
    static void Describe(Type<SizeFitter>& type);

    bool width = true, height = false;
    float maxWidth = 10000;
    Vec2 minSize{};

protected:
    void Rebuild() override;
};

}  // namespace engine
