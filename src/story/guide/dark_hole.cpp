/*
 * Draws one sprite as a three by three grid around the hole that SetByWorld stored. The middle
 * cell covers the hole, and the outer cells stretch the sprite's rim out to the edges of the
 * camera's view.
 */
#include "story/guide/dark_hole.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace story {

using namespace engine;

void DarkHole::Describe(Type<DarkHole>& type) {
    type.Base<Drawable>();
    type.Field("sprite", &DarkHole::sprite);
}

void DarkHole::Draw(Painter& painter) {
    // Keeps the filter from reaching past the sprite's edge.
    constexpr float Inset = 0.03f;
    // Equal neighbours give the outer cells a texture strip of no width, so they repeat the rim's
    // colour instead of stretching the picture.
    constexpr float Samples[] = {Inset, Inset, 1 - Inset, 1 - Inset};

    const Matrix toLocal = GetObject()->WorldMatrix().Inverse();
    const Rect view = Camera::View();
    // The min and max keep the lines in order when the hole passes the view's edge. With the view
    // starting at -5 and the hole at -6, the first two lines both lie at -6 and the left column
    // has no width.
    const Vec2 lines[] = {toLocal.Point(glm::min(view.min, hole.min)), toLocal.Point(hole.min), toLocal.Point(hole.max),
                          toLocal.Point(glm::max(view.max, hole.max))};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            const Rect uv{sprite->uv.At({Samples[column], Samples[row]}),
                          sprite->uv.At({Samples[column + 1], Samples[row + 1]})};
            if (!cell.IsEmpty()) painter.Quad(*sprite->texture, cell, uv, color);
        }
    }
}

}  // namespace story
