#include "engine/render/damage.h"

#include <algorithm>

namespace engine {
namespace {

// Regions closer than this are drawn as one: the pixels between them cost less than another pass.
constexpr int NearPixels = 24;
// Past so many changed shapes, the bounds of them all are drawn as one region.
constexpr std::size_t MostRectsToSort = 256;
// When the regions come to more than this share of the window, one whole pass is cheaper.
constexpr float WholeShare = 0.5f;

}  // namespace

float Damage::Redraw::Share(IVec2 window) const {
    if (whole) return 1;
    std::int64_t area = 0;
    for (const PixelRect& region : regions) area += region.Area();
    return static_cast<float>(static_cast<double>(area) / static_cast<double>(PixelRect{{}, window}.Area()));
}

PixelRect PixelRect::Around(const Rect& bounds) {
    // Far beyond any window, and still a whole number.
    constexpr float Far = 1 << 24;
    return {IVec2(glm::clamp(glm::floor(bounds.min), -Far, Far)), IVec2(glm::clamp(glm::ceil(bounds.max), -Far, Far))};
}

// The shapes of both frames are lined up in drawing order: those alike in both, in the same order, are left as they
// are. Any other shape of either frame may change what its pixels show, whether it moved, changed, came, went or
// changed places with what it overlaps, so its bounds are drawn again.
Damage::Redraw Damage::Next(const DrawList& list, std::span<const std::uint64_t> renewed) {
    next.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        for (std::size_t i = 0; i < batch.shapes.size(); ++i)
            next.push_back({batch.prints[i], batch.textureId, batch.shapes[i]});
    }
    const bool whole = list.Size() != lastSize;
    lastSize = list.Size();

    std::vector<PixelRect> rects;
    if (!whole) {
        std::vector<std::pair<std::uint64_t, std::size_t>> byPrint;
        byPrint.reserve(last.size());
        for (std::size_t i = 0; i < last.size(); ++i) byPrint.emplace_back(last[i].print, i);
        std::ranges::sort(byPrint);

        // Every old shape before `after` has been matched or counted as gone.
        std::size_t after = 0;
        for (const Mark& mark : next) {
            const auto found = std::ranges::lower_bound(byPrint, std::pair(mark.print, after));
            const bool isKept = found != byPrint.end() && found->first == mark.print;
            if (isKept) {
                for (; after < found->second; ++after) rects.push_back(PixelRect::Around(last[after].bounds));
                ++after;
            }
            if (!isKept || std::ranges::find(renewed, mark.texture) != renewed.end())
                rects.push_back(PixelRect::Around(mark.bounds));
        }
        for (; after < last.size(); ++after) rects.push_back(PixelRect::Around(last[after].bounds));
    }
    std::swap(last, next);

    const PixelRect window{{}, lastSize};
    for (PixelRect& rect : rects) rect = rect.Intersection(window);
    std::erase_if(rects, [](const PixelRect& rect) { return rect.IsEmpty(); });
    Redraw redraw{.whole = whole, .regions = whole ? std::vector<PixelRect>() : Merged(std::move(rects))};
    if (redraw.Share(lastSize) > WholeShare) redraw = {.whole = true};
    return redraw;
}

std::vector<PixelRect> Damage::Merged(std::vector<PixelRect> rects) {
    if (rects.size() > MostRectsToSort) {
        PixelRect all = rects.front();
        for (const PixelRect& rect : rects) all = all.Union(rect);
        return {all};
    }
    std::vector<PixelRect> regions;
    for (PixelRect rect : rects) {
        // A region that grows may reach others that it did not before.
        for (auto near = regions.begin(); near != regions.end();) {
            if (near->IsNear(rect, NearPixels)) {
                rect = rect.Union(*near);
                regions.erase(near);
                near = regions.begin();
            } else {
                ++near;
            }
        }
        regions.push_back(rect);
    }
    while (regions.size() > MostRegions) {
        std::size_t bestA = 0, bestB = 1;
        std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < regions.size(); ++a) {
            for (std::size_t b = a + 1; b < regions.size(); ++b) {
                const std::int64_t growth = regions[a].Union(regions[b]).Area() - regions[a].Area() - regions[b].Area();
                if (growth < leastGrowth) leastGrowth = growth, bestA = a, bestB = b;
            }
        }
        regions[bestA] = regions[bestA].Union(regions[bestB]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    return regions;
}

}  // namespace engine
