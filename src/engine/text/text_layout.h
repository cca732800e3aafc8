// Breaks a shaped text into lines, shrinks it to fit its box, and gives every glyph its place.
#pragma once

#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace engine {

// Capitals, figures and Chinese all look centred with the baseline this far below the middle of the line, in em.
inline constexpr float BaselineDrop = 0.35f;

// A text's glyphs and the places where its lines may end; the same at every size.
struct ShapedText {
    ShapedText(Fonts& fonts, RichText source);

    RichText text;
    std::vector<ShapedGlyph> glyphs;
    std::vector<bool> canBreakAfter;  // One for each character.
};

struct TextFormat {
    float size = 44;
    float minSize = 44;
    float spacing = 0;         // Added between letters, in em.
    float lineSpacing = 1.2f;  // From line to line, in em.
    bool wrap = false;
    Vec2 align{0.5f, 0.5f};  // (0, 0) is bottom left and (1, 1) top right.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    Typeface typeface = Typeface::Latin;
    std::uint32_t id = 0;
    int character = 0;
    int line = 0;
    int column = 0;
    float size = 0;
    float advance = 0;
    Vec2 pen{};  // Its start, on the baseline.
    Markup markup;

    Vec2 Center() const { return pen + Vec2(advance / 2, size * BaselineDrop); }
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;  // After shrinking.
    int lineCount = 0;
    Vec2 extent{};
};

// A side of `box` that has no length sets no limit.
TextLayout LayOutText(const ShapedText& shaped, const TextFormat& format, const Rect& box);

}  // namespace engine
