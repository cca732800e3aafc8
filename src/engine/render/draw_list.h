// One frame's triangles in window pixels (y down), gathered into as few draw calls as their order allows.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct Vertex {
    Vec2 position;
    // Premultiplied, so that an alpha of 0 adds light.
    Pixel color;
    Vec2 uv;
};

class DrawList {
public:
    static constexpr int GridSize = 64;

    struct Batch {
        // The pointer holds for one frame; the id can be compared later.
        const Texture* texture = nullptr;
        std::uint64_t textureId = 0;
        Rect clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // Which cells of a coarse grid over the window it touches, and, for a closer look, each shape's bounds.
        std::array<std::uint64_t, GridSize> covered{};
        std::vector<Rect> shapes;
        // Where each shape's vertices and indices end.
        struct End {
            int vertices, indices;
        };
        std::vector<End> ends;
    };

    void Reset(IVec2 windowSize);
    void Add(const Texture& texture, const Rect& clip, std::span<const Vertex> vertices, std::span<const int> indices);

    IVec2 Size() const { return size; }
    std::span<const Batch> Batches() const { return {batches.data(), count}; }

private:
    Batch& BatchFor(const Texture& texture, const Rect& clip, const Rect& bounds);
    static bool Touches(const Batch& batch, const Rect& bounds, IVec2 low, IVec2 high, std::uint64_t columns);

    IVec2 size{};
    // Kept beyond `count` for their memory.
    std::vector<Batch> batches;
    std::size_t count = 0;
};

}  // namespace engine
