/*
 * Packs glyph bitmaps into a square texture and remembers where each one lies. Find answers from
 * its map, or rasterises the glyph, reserves room on a shelf and writes the pixels there. When it
 * returns null, the page is full for that glyph, and GlyphAtlas can turn to a new, empty page.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/system/engine.h"

namespace engine {
namespace {

// Enough for a window of the design's size; a smaller window rasterises smaller glyphs, and so needs less.
constexpr int LargestPageSide = 2048, SmallestPageSide = 512, PageSideStep = 256;
// Rounding heights up lets glyphs of nearly the same height share a shelf: 17 to 24 all become 24.
constexpr int ShelfStep = 8;
// Blank pixels around a glyph, so that filtering fades its edge instead of reaching its neighbour.
constexpr int Margin = 1;

Bitmap Framed(const GlyphBitmap& glyph) {
    Bitmap patch(IVec2(glyph.width, glyph.height) + 2 * Margin);
    auto coverage = glyph.coverage.begin();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x, ++coverage) {
            patch.At(x + Margin, y + Margin) = {*coverage, *coverage, *coverage, *coverage};
        }
    }
    return patch;
}

}  // namespace

const AtlasGlyph* GlyphPage::Find(Fonts& fonts, const GlyphRequest& request) {
    // A map does not move its elements, so pointers returned earlier stay valid as glyphs are
    // added.
    if (const auto found = glyphs.find(request); found != glyphs.end()) return &found->second;

    const GlyphBitmap glyph = fonts.Rasterise(request);
    // A blank is remembered with empty rectangles and takes no room in the texture.
    if (glyph.coverage.empty()) return &glyphs[request];

    const Bitmap patch = Framed(glyph);
    const std::optional<IVec2> corner = Reserve(patch.size);
    // Nothing has been stored yet, so the page is unchanged by a glyph that does not fit.
    if (!corner) return nullptr;
    texture.Write(*corner, patch);

    const Vec2 size(patch.size), page(texture.Size());
    const Vec2 bottomLeft(glyph.left - Margin, glyph.top - glyph.height - Margin);
    // Texture rows run downwards and ink upwards, so the minimum of uv is the patch's lower edge.
    const Rect uv{(Vec2(*corner) + Vec2(0, size.y)) / page, (Vec2(*corner) + Vec2(size.x, 0)) / page};
    return &(glyphs[request] = {{bottomLeft, bottomLeft + size}, uv});
}

std::optional<IVec2> GlyphPage::Reserve(IVec2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height != height || shelf.used + size.x > texture.Size().x) continue;
        // The old fill mark is the glyph's x, and the new one lies just behind it.
        return IVec2(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > texture.Size().y || size.x > texture.Size().x) return std::nullopt;
    shelves.push_back({top, height, size.x});
    return IVec2(0, top);
}

GlyphAtlas& GlyphAtlas::Get() {
    return PerRun<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() : fonts(Assets::Folder() / "fonts") {}

const std::shared_ptr<GlyphPage>& GlyphAtlas::Page() {
    if (!page) TurnPage();
    return page;
}

void GlyphAtlas::TurnPage() {
    const Vec2 shares = Vec2(Engine::Get().Setup().screenSize) / DesignSize;
    const float share = std::min(shares.x, shares.y);
    // Half the design's size gives 4 steps, 1024 pixels; a share of 0.6 gives 4.8, rounded up to
    // 5, 1280 pixels.
    const int steps = static_cast<int>(std::ceil(LargestPageSide * share / PageSideStep));
    const int side = std::clamp(steps * PageSideStep, SmallestPageSide, LargestPageSide);
    previousPage = std::exchange(page, std::make_shared<GlyphPage>(side));
}

}  // namespace engine
