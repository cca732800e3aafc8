// A drawable that fills its object's rectangle.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Graphic : public Drawable {
public:
    // The size that its content asks for when it may be at most that wide.
    virtual Vec2 PreferredSize(float /*maxWidth*/) { return {}; }

protected:
    // Call when PreferredSize may have changed.
    void InvalidateLayout();
};

// An invisible rectangle that takes the pointer.
class HitArea : public Drawable {
public:
    static void Describe(Type<HitArea>& type);
    HitArea() { hit = true; }

    void Draw(Painter&) override {}
    bool Contains(Vec2 local) const override;

    Insets outset;
};

}  // namespace engine
