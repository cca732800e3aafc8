// The texture that every text draws from, filled as glyphs are first needed.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace engine {

struct AtlasGlyph {
    Rect ink;  // In pixels from the pen position; empty for a blank.
    Rect uv;
};

class GlyphPage {
public:
    explicit GlyphPage(int side) : texture(Bitmap(IVec2(side))) {}

    // Null when it is not here yet and there is no room for it.
    const AtlasGlyph* Find(Fonts& fonts, const GlyphRequest& request);

    const Texture& GetTexture() const { return texture; }
    std::size_t GlyphCount() const { return glyphs.size(); }

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    std::optional<IVec2> Reserve(IVec2 size);

    Texture texture;
    std::vector<Shelf> shelves;
    std::map<GlyphRequest, AtlasGlyph> glyphs;
};

// Nothing is ever evicted: a full page is replaced, and lives on for as long as a text still draws from it.
class GlyphAtlas {
public:
    static GlyphAtlas& Get();
    GlyphAtlas();

    Fonts& GetFonts() { return fonts; }
    const std::shared_ptr<GlyphPage>& Page();
    void TurnPage();

private:
    Fonts fonts;
    std::shared_ptr<GlyphPage> page;
    // The frame that is being drawn may point at it.
    std::shared_ptr<GlyphPage> previousPage;
};

}  // namespace engine
