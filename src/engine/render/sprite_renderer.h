// A sprite in the world, placed by its pivot.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(Painter& painter) override;
    // The object's rectangle when it has one, else the sprite's ink.
    bool Contains(Vec2 local) const override;
    // The sprite's box in the object's space.
    Rect Bounds() const;

    Sprite sprite;
    float pixelsPerUnit = 100;
    bool additive = false;
};

}  // namespace engine
