// Finds the parts of the window whose pixels may differ from the last frame's, so that only those are drawn again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Whole pixels, `max` excluded.
struct PixelRect {
    IVec2 min{}, max{};

    // The least that holds every pixel a shape within those bounds can touch.
    static PixelRect Around(const Rect& bounds);

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{max.x - min.x} * (max.y - min.y); }
    PixelRect Union(const PixelRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    PixelRect Intersection(const PixelRect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool IsNear(const PixelRect& other, int gap) const {
        return min.x <= other.max.x + gap && other.min.x <= max.x + gap && min.y <= other.max.y + gap &&
               other.min.y <= max.y + gap;
    }
    bool operator==(const PixelRect&) const = default;
};

class Damage {
public:
    // What the next frame has to draw. Neither whole nor any region: nothing changed.
    struct Redraw {
        bool whole = false;
        std::vector<PixelRect> regions;

        bool IsNothing() const { return !whole && regions.empty(); }
        // Of a window of that size.
        float Share(IVec2 window) const;
    };

    // Each region costs a pass over what lies in it; beyond that many, the closest ones are drawn as one.
    static constexpr std::size_t MostRegions = 4;

    // The frame that was shown is lost or stale: the next one is drawn whole.
    void Forget() { last.clear(), lastSize = {}; }
    // Compares the list with the last one, and takes its place. `renewed` are the textures whose pixels have changed
    // since then; every shape that shows one is drawn again.
    Redraw Next(const DrawList& list, std::span<const std::uint64_t> renewed);

private:
    struct Mark {
        std::uint64_t print, texture;
        Rect bounds;
    };

    static std::vector<PixelRect> Merged(std::vector<PixelRect> rects);

    std::vector<Mark> last, next;
    IVec2 lastSize{};
};

}  // namespace engine
