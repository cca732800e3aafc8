// Goes over the active tree in drawing order, to draw it or to find what lies under the pointer.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class SceneWalk {
public:
    struct Item {
        Drawable* drawable;
        DrawState state;
    };

    static void Draw(DrawList& list);
    // The frontmost drawable that takes the pointer at a screen position.
    static Drawable* HitTest(Vec2 screen);
    // Everything that can be seen, back to front.
    static std::vector<Item> Visible();

private:
    enum class Purpose { Drawing, Pointing };

    explicit SceneWalk(Purpose walkPurpose);
    void Visit(const Object& object, DrawState state);

    Purpose purpose;
    std::vector<Item> items;
};

}  // namespace engine
