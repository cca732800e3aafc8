/*
 * Fits a root object to the screen and lets modifiers narrow the state that drawables below them
 * are drawn with.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("layer", &Canvas::layer);
    type.Field("order", &Canvas::order);
}

void CanvasScaler::Fit() {
    const Vec2 screen = Camera::ScreenSize();
    // Compares the two proportions without dividing. The design size always fits whole and the
    // other side grows: for a design of 100 by 200, a screen of 200 by 600 gives 100 by 300.
    const bool isTall = screen.y * DesignSize.x > screen.x * DesignSize.y;
    Object* const object = GetObject();
    object->SetLocalScale(1 / DesignPixelsPerUnit);
    object->SetPosition(Camera::Center());
    object->SetSizeDelta(isTall ? Vec2(DesignSize.x, screen.y * DesignSize.x / screen.x)
                                : Vec2(screen.x * DesignSize.y / screen.y, DesignSize.y));
}

void AlphaGroup::Describe(Type<AlphaGroup>& type) {
    type.Field("alpha", &AlphaGroup::alpha);
    type.Field("hit", &AlphaGroup::hit);
}

void AlphaGroup::Apply(DrawState& state) const {
    // Multiplied into what is there, so a group of 0.5 inside another gives 0.25.
    state.alpha *= Clamp01(alpha);
    state.takesPointer = state.takesPointer && hit;
}

void Clip::Apply(DrawState& state) const {
    const Rect bounds = state.toWindow.Bounds(GetObject()->LocalRect());
    // Whole pixels give a sharp edge, and the intersection means that a nested clip can only
    // shrink the area.
    state.clip = state.clip.Intersection({glm::round(bounds.min), glm::round(bounds.max)});
}

}  // namespace engine
