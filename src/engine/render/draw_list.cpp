#include "engine/render/draw_list.h"

namespace engine {
namespace {

// How far back a shape may look for a batch to join.
constexpr std::size_t LookBack = 16;
// Beyond that many shapes in a batch, the grid alone decides, so that a crowded frame stays cheap.
constexpr std::size_t MostShapesToCompare = 64;

}  // namespace

void DrawList::Reset(IVec2 windowSize) {
    size = windowSize;
    count = 0;
}

void DrawList::Add(const Texture& texture, const Rect& clip, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    if (indices.empty()) return;
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    bounds = bounds.Intersection(clip);
    // Written so that a shape with a NaN in it is dropped too.
    if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) return;

    Batch& batch = BatchFor(texture, clip, bounds);
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices) batch.indices.push_back(first + index);
    batch.ends.push_back({static_cast<int>(batch.vertices.size()), static_cast<int>(batch.indices.size())});
}

// A shape may join an earlier batch as long as it touches nothing that was added in between. The earliest such batch
// is taken: that leaves the later ones free for what has to lie above them, such as a caption over its button.
DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Rect& clip, const Rect& bounds) {
    const Vec2 toGrid = Vec2(GridSize) / Vec2(size);
    const IVec2 low = glm::clamp(IVec2(bounds.min * toGrid), 0, GridSize - 1);
    const IVec2 high = glm::clamp(IVec2(bounds.max * toGrid), 0, GridSize - 1);
    const std::uint64_t columns = (~std::uint64_t{0} >> (GridSize - 1 - (high.x - low.x))) << low.x;

    Batch* found = nullptr;
    for (std::size_t back = 1; back <= std::min(count, LookBack); ++back) {
        Batch& batch = batches[count - back];
        if (batch.texture == &texture && batch.clip == clip) found = &batch;
        if (Touches(batch, bounds, low, high, columns)) break;
    }
    if (!found) {
        if (count == batches.size()) batches.emplace_back();
        found = &batches[count++];
        found->texture = &texture;
        found->textureId = texture.Id();
        found->clip = clip;
        found->vertices.clear();
        found->indices.clear();
        found->covered.fill(0);
        found->shapes.clear();
        found->ends.clear();
    }
    for (int row = low.y; row <= high.y; ++row) found->covered[row] |= columns;
    found->shapes.push_back(bounds);
    return *found;
}

// The grid rules most shapes out at once; the bounds then tell neighbours that only share a cell apart. Shared edges
// count as touching, since rounding may carry either shape a little over them.
bool DrawList::Touches(const Batch& batch, const Rect& bounds, IVec2 low, IVec2 high, std::uint64_t columns) {
    const auto inCells = [&](std::uint64_t row) { return (row & columns) != 0; };
    if (std::none_of(&batch.covered[low.y], &batch.covered[high.y] + 1, inCells)) return false;
    if (batch.shapes.size() > MostShapesToCompare) return true;
    return std::ranges::any_of(batch.shapes, [&](const Rect& shape) {
        return shape.min.x <= bounds.max.x && bounds.min.x <= shape.max.x && shape.min.y <= bounds.max.y &&
               bounds.min.y <= shape.max.y;
    });
}

}  // namespace engine
