// Darkens the whole view but for a soft spot of light.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace story {

class DarkHole : public engine::Drawable {
public:
    static void Describe(engine::Type<DarkHole>& type);

    // The size includes the soft rim. An empty one leaves no light.
    void SetByWorld(engine::Vec2 center, engine::Vec2 size) { hole = engine::Rect::Around(center, size); }
    void Draw(engine::Painter& painter) override;

private:
    // Clear in the middle and solid along its edges, which are drawn out to those of the view.
    engine::Sprite sprite;
    engine::Rect hole;
};

}  // namespace story
