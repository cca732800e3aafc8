/*
 * Turns quads, sprites and meshes given in an object's own space into window vertices with
 * premultiplied colours, and hands them to the draw list. The painter's public state and additive
 * flag are read at each call, so a drawable that changes them must do so before it draws.
 */
#include "engine/render/drawable.h"

#include "engine/assets/type.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2; Corners() has to go round the
// rectangle in order for this to hold.
constexpr std::array QuadIndices{0, 1, 2, 2, 3, 0};

Pixel Premultiply(Color color, float groupAlpha, bool additive) {
    // With both alphas at 0.5 this is 63.75, so a full channel becomes 64: the added half rounds,
    // since the cast cuts off.
    const float alpha = Clamp01(color.a * groupAlpha) * 255;
    const auto part = [&](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
    return {part(color.r), part(color.g), part(color.b), additive ? std::uint8_t{0} : part(1)};
}

std::array<Vertex, 4> Corners(const Matrix& toWindow, const Rect& rect, const Rect& uv, Pixel color) {
    return {{{toWindow.Point(rect.min), color, uv.min},
             {toWindow.Point({rect.max.x, rect.min.y}), color, {uv.max.x, uv.min.y}},
             {toWindow.Point(rect.max), color, uv.max},
             {toWindow.Point({rect.min.x, rect.max.y}), color, {uv.min.x, uv.max.y}}}};
}

}  // namespace

float Painter::PixelsPerUnit() const {
    // Under uneven scaling the longer axis counts, so detail chosen by this is enough for both
    // directions.
    return std::max(glm::length(state.toWindow.x), glm::length(state.toWindow.y));
}

void Painter::Quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color) {
    if (color.a <= 0) return;
    list.Add(texture, state.clip, Corners(state.toWindow, rect, uv, Premultiply(color, state.alpha, additive)),
             QuadIndices);
}

void Painter::Draw(const Sprite& sprite, const Matrix& placement, Color color) {
    if (!sprite || color.a <= 0) return;
    const Pixel pixel = Premultiply(color, state.alpha, additive);
    // The placement is applied first, then the object's own matrix. The ink rectangle and the uv
    // rectangle are matched corner to corner.
    list.Add(*sprite->texture, state.clip, Corners(state.toWindow * placement, sprite->ink, sprite->uv, pixel),
             QuadIndices);
}

void Painter::Mesh(const Texture& texture, std::span<const Point> points, std::span<const int> indices) {
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Point& point : points) {
        vertices.push_back(
            {state.toWindow.Point(point.position), Premultiply(point.color, state.alpha, additive), point.uv});
    }
    // The indices count from the first of these points; the list shifts them to where the vertices
    // land in a batch.
    list.Add(texture, state.clip, vertices, indices);
}

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("color", &Drawable::color);
    type.Field("hit", &Drawable::hit);
    type.Field("grey", &Drawable::grey);
    type.Field("layer", &Drawable::layer);
    type.Field("order", &Drawable::order);
}

bool Drawable::Contains(Vec2 local) const {
    return GetObject()->LocalRect().Contains(local);
}

}  // namespace engine
