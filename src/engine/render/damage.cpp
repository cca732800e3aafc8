#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

// Regions closer than this are drawn as one: the pixels between them cost less than another pass.
constexpr int NearPixels = 24;
// Past so many changed shapes, the bounds of them all are drawn as one region.
constexpr std::size_t MostRectsToSort = 256;
// When the regions come to more than this share of the window, one whole pass is cheaper.
constexpr float WholeShare = 0.5f;

// Mixes eight bytes at a time, each with a single multiplication, and stirs them well once at the end.
class Digest {
public:
    void Add(std::uint64_t word) { state = std::rotl(state ^ word, 29) * 0x9E3779B97F4A7C15u; }
    template <class T>
    void AddBytes(std::span<const T> items) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        const std::size_t size = items.size_bytes();
        std::size_t at = 0;
        for (std::uint64_t word = 0; at + sizeof(word) <= size; at += sizeof(word)) {
            std::memcpy(&word, bytes + at, sizeof(word));
            Add(word);
        }
        std::uint64_t rest = 0;
        if (at < size) std::memcpy(&rest, bytes + at, size - at);
        Add(rest ^ (std::uint64_t{size} << 56));
    }
    std::uint64_t Value() const {
        std::uint64_t value = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9u;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
        return value ^ (value >> 31);
    }

private:
    std::uint64_t state = 0x243F6A8885A308D3u;
};

// A shape's picture, clip, corners, colours and triangles: its identity from one frame to the next.
std::uint64_t PrintOf(const DrawList::Batch& batch, DrawList::Batch::End start, DrawList::Batch::End end) {
    Digest digest;
    digest.Add(batch.textureId);
    digest.AddBytes(std::span(&batch.clip, 1));
    digest.AddBytes(std::span(batch.vertices).subspan(start.vertices, end.vertices - start.vertices));
    // Counted from the shape's own first vertex, two to a word.
    const auto own = [&](int i) { return static_cast<std::uint32_t>(batch.indices[i] - start.vertices); };
    for (int i = start.indices; i < end.indices; i += 2)
        digest.Add(own(i) | std::uint64_t{i + 1 < end.indices ? own(i + 1) : ~0u} << 32);
    return digest.Value();
}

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
        DrawList::Batch::End start{0, 0};
        for (std::size_t i = 0; i < batch.shapes.size(); ++i) {
            const DrawList::Batch::End end = batch.ends[i];
            next.push_back({PrintOf(batch, start, end), batch.textureId, batch.shapes[i]});
            start = end;
        }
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
