/*
 * Builds a ribbon of triangles by placing two vertices at each point, half a width to either side,
 * and draws it as one mesh.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Drawable>();
    type.Field("sprite", &LineRenderer::sprite);
    type.Field("width", &LineRenderer::width);
    type.Field("additive", &LineRenderer::additive);
}

void LineRenderer::Draw(Painter& painter) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return;
    const Rect uv = sprite ? sprite->uv : Rect{};

    std::vector<Painter::Point> ribbon;
    std::vector<int> indices;
    for (int i = 0; i <= last; ++i) {
        // The neighbours on both sides give the direction, so joints are smoothed; an end point
        // has only one and uses itself for the other.
        const Vec2 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        // Where the neighbours coincide, the lower bound avoids a division by zero and the ribbon
        // narrows to nothing.
        const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / std::max(glm::length(along), 1e-6f));
        const float u = static_cast<float>(i) / last;
        ribbon.push_back({points[i] - side, uv.At({u, 0}), color});
        ribbon.push_back({points[i] + side, uv.At({u, 1}), color});
        // The first segment gives triangles 0, 1, 2 and 2, 1, 3.
        if (i < last) indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3});
    }
    // The points are already in the world, so the object's own matrix must not apply.
    painter.state.toWindow = Camera::WorldToWindow();
    painter.additive = additive;
    painter.Mesh(sprite ? *sprite->texture : Texture::White(), ribbon, indices);
}

}  // namespace engine
