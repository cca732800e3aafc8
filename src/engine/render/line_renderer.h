// A ribbon through points in the world, with a sprite stretched along it from left to right.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class LineRenderer : public Drawable {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    Sprite sprite;
    float width = 0.2f;
    bool additive = false;
};

}  // namespace engine
