#include "match3/tutorial/help_shade.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace match3 {

namespace {

// In world units: edges nearer than this are one edge, so that neighbouring cells leave no seam.
constexpr float Hair = 0.01f;

bool AnyContains(const std::vector<Rect>& rects, Vec2 point) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
}

// Where the view and the holes begin and end along one axis, in order.
std::vector<float> Edges(const std::vector<Rect>& holes, int axis) {
    const Rect view = Camera::View().Grown({1, 1, 1, 1});
    std::vector<float> edges{view.min[axis], view.max[axis]};
    for (const Rect& hole : holes) edges.insert(edges.end(), {hole.min[axis], hole.max[axis]});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end(), [](float a, float b) { return b - a < Hair; }), edges.end());
    return edges;
}

}  // namespace

void HelpShade::Describe(Type<HelpShade>& type) {
    type.Base<Drawable>();
    type.Field("corner", &HelpShade::corner);
    type.Field("radius", &HelpShade::radius);
}

// The edges cut the view into a grid, each patch of which is wholly shade or wholly hole.
void HelpShade::Draw(Painter& painter) {
    const Matrix toLocal = GetObject()->WorldMatrix().Inverse();
    const std::vector<float> xs = Edges(holes, 0), ys = Edges(holes, 1);
    for (std::size_t row = 1; row < ys.size(); ++row) {
        for (std::size_t column = 1; column < xs.size(); ++column) {
            const Rect patch{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
            if (AnyContains(holes, patch.Center())) continue;
            painter.Quad(Texture::White(), {toLocal.Point(patch.min), toLocal.Point(patch.max)}, {}, color);
        }
    }

    for (const Rect& hole : holes) {
        for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 tip = hole.At(side), inwards = 1.0f - 2.0f * side, step = inwards * 2.0f * Hair;
            if (AnyContains(holes, tip + step * Vec2(-1, 1)) || AnyContains(holes, tip + step * Vec2(1, -1))) continue;
            painter.Draw(corner, Matrix::Of(toLocal.Point(tip), 0, inwards * radius / corner.Size()), color);
        }
    }
}

bool HelpShade::Contains(Vec2 local) const {
    return !AnyContains(openings, GetObject()->ToWorld(local));
}

}  // namespace match3
