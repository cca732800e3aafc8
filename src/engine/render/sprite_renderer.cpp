/*
 * Draws a sprite with its pivot at the object's origin, and answers hit tests and bounds by
 * converting between design pixels and the object's units.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/type.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Drawable>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    type.Field("additive", &SpriteRenderer::additive);
}

void SpriteRenderer::Draw(Painter& painter) {
    painter.additive = additive;
    // At 100 pixels per unit, a box 250 pixels wide is drawn 2.5 units wide.
    const Matrix placement = Matrix::Of({}, 0, Vec2(1 / pixelsPerUnit));
    if (grey) return painter.Draw(sprite.Grey(), placement, color);
    painter.Draw(sprite, placement, color);
}

bool SpriteRenderer::Contains(Vec2 local) const {
    if (GetObject()->Size() != Vec2(0)) return Drawable::Contains(local);
    // The ink is in design pixels, so the point is scaled up to match it.
    return sprite && sprite->ink.Contains(local * pixelsPerUnit);
}

Rect SpriteRenderer::Bounds() const {
    return sprite ? Rect{sprite->box.min / pixelsPerUnit, sprite->box.max / pixelsPerUnit} : Rect{};
}

}  // namespace engine
