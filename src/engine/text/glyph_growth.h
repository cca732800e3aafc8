// Spreads a glyph evenly on all sides, for fattened faces and for outlines.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

// A straight piece of a glyph's contour, in pixels from the bitmap's bottom left corner.
struct Edge {
    Vec2 from;
    Vec2 to;
};

// Also covers whatever lies within `radius` of an edge. Offsetting the contours instead would leave pinholes
// wherever a counter is narrower than the outline, which is most of them in Chinese.
void GrowGlyph(GlyphBitmap& bitmap, std::span<const Edge> edges, float radius);

}  // namespace engine
