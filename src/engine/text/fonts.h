// The game's two typefaces: turns characters into glyphs, and glyphs into pixels.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class Typeface : std::uint8_t { Latin, Chinese };

// One glyph of a shaped run. Lengths are in em, so a run serves every size.
struct ShapedGlyph {
    Typeface typeface = Typeface::Latin;
    std::uint32_t id = 0;
    int character = 0;  // Index of the code point that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

// Everything that decides a glyph's pixels. Lengths are in screen pixels.
struct GlyphRequest {
    Typeface typeface = Typeface::Latin;
    std::uint32_t id = 0;
    float size = 0;
    float grow = 0;   // How far the shape spreads on every side, with round corners.
    float shift = 0;  // The fraction of a pixel by which it sits to the right.
    bool italic = false;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    int left = 0;  // From the pen position to the first column.
    int top = 0;   // From the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class Fonts {
public:
    // Nothing is read until it is needed; a font that will not open throws then.
    explicit Fonts(std::filesystem::path folder);
    ~Fonts();

    // Glyphs in reading order. What the Latin face lacks comes from the Chinese one.
    std::vector<ShapedGlyph> Shape(std::u32string_view text);
    GlyphBitmap Rasterise(const GlyphRequest& request);

    bool IsOpen(Typeface typeface) const { return faces[static_cast<std::size_t>(typeface)] != nullptr; }

private:
    class Face;

    Face& Open(Typeface typeface);
    Typeface TypefaceAt(std::u32string_view text, std::size_t index);

    std::filesystem::path folder;
    std::array<std::unique_ptr<Face>, 2> faces;
};

}  // namespace engine
