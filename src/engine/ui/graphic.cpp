/*
 * Reports layout changes to the SizeFitter on the same object, and tests hits against a rectangle
 * widened by an outset.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/type.h"
#include "engine/ui/layout.h"

namespace engine {

void Graphic::InvalidateLayout() {
    // Does nothing without a fitter, or while the drawable has no object yet.
    if (SizeFitter* fitter = GetObject() ? GetObject()->Get<SizeFitter>() : nullptr) fitter->Invalidate();
}

void HitArea::Describe(Type<HitArea>& type) {
    type.Base<Drawable>();
    type.Field("outset", &HitArea::outset);
}

bool HitArea::Contains(Vec2 local) const {
    return GetObject()->LocalRect().Grown(outset).Contains(local);
}

}  // namespace engine
