#include "packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

constexpr int MaxPageSize = 2048;
constexpr int MaxSharedSize = 1024;
constexpr std::array NarrowerWidths{1792, 1536, 1280, 1024, 768, 512, 384, 256, 128};

// Mipmaps blend neighbouring pixels, so a sprite's neighbours must be copies of its own edge.
constexpr int Border = 3;

/// Fills one page of at most that width; what does not fit stays in the list.
PageLayout FillPage(std::vector<stbrp_rect>& waiting, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, MaxPageSize, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    PageLayout page{.border = Border};
    for (const stbrp_rect& rect : waiting) {
        if (!rect.was_packed) continue;
        page.placements.push_back({static_cast<size_t>(rect.id), rect.x + Border, rect.y + Border});
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

/// The last page is rarely full, and often smaller when it is narrower.
PageLayout Tighten(PageLayout best, const std::vector<stbrp_rect>& rects) {
    for (const int width : NarrowerWidths) {
        std::vector<stbrp_rect> waiting = rects;
        PageLayout page = FillPage(waiting, width);
        if (waiting.empty() && page.width * page.height < best.width * best.height) best = std::move(page);
    }
    return best;
}

}  // namespace

std::vector<PageLayout> Pack(const std::vector<Area>& items) {
    std::vector<PageLayout> pages;
    std::vector<stbrp_rect> waiting;
    for (size_t item = 0; item < items.size(); ++item) {
        const Area& area = items[item];
        if (std::max(area.width, area.height) > MaxSharedSize) {
            pages.push_back({area.width, area.height, 0, {{item}}});
        } else {
            waiting.push_back({static_cast<int>(item), area.width + 2 * Border, area.height + 2 * Border});
        }
    }
    while (!waiting.empty()) {
        const std::vector<stbrp_rect> offered = waiting;
        const PageLayout page = FillPage(waiting, MaxPageSize);
        pages.push_back(waiting.empty() ? Tighten(page, offered) : page);
    }
    return pages;
}

}  // namespace bake
