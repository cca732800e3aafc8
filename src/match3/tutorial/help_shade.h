// Dims the whole view but for some holes, and keeps the pointer from all but the openings.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "framework/common/uses_engine.h"

namespace match3 {

using namespace framework;

class HelpShade : public Drawable {
public:
    static void Describe(Type<HelpShade>& type);

    void Draw(Painter& painter) override;
    bool Contains(Vec2 local) const override;

    // In the world. Holes that touch become one shape.
    std::vector<Rect> holes, openings;

private:
    // Rounds off a hole's bottom left corner, which is its pivot.
    Sprite corner;
    // In design pixels.
    float radius = 24;
};

}  // namespace match3
