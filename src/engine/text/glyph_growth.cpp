/*
 * Thickens a glyph by distance: the first pass finds how far each pixel's centre is from the
 * nearest edge, the second turns that into coverage. The bitmap is not resized, so it must already
 * have room for the growth.
 */
#include "engine/text/glyph_growth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

void GrowGlyph(GlyphBitmap& bitmap, std::span<const Edge> edges, float radius) {
    const float reach = radius + 0.5f;
    // Starting at the full reach leaves pixels that no edge comes near with no added coverage.
    std::vector<float> nearest(bitmap.coverage.size(), reach * reach);  // Squared distances to the contour.

    for (const auto& [from, to] : edges) {
        const float alongX = to.x - from.x;
        const float alongY = to.y - from.y;
        // The lower bound keeps an edge without length from dividing by zero; it then acts as a
        // point.
        const float perLength = 1 / std::max(alongX * alongX + alongY * alongY, 1e-6f);
        const int left = std::max(static_cast<int>(std::min(from.x, to.x) - reach), 0);
        const int right = std::min(static_cast<int>(std::max(from.x, to.x) + reach), bitmap.width - 1);
        const int bottom = std::max(static_cast<int>(std::min(from.y, to.y) - reach), 0);
        const int top = std::min(static_cast<int>(std::max(from.y, to.y) + reach), bitmap.height - 1);

        for (int y = bottom; y <= top; ++y) {
            // Edges count y from the bottom, rows from the top.
            float* row = &nearest[static_cast<std::size_t>(bitmap.height - 1 - y) * bitmap.width];
            const float dy = static_cast<float>(y) + 0.5f - from.y;
            for (int x = left; x <= right; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - from.x;
                // Stopping at the edge's ends is what rounds the corners.
                const float t = Clamp01((dx * alongX + dy * alongY) * perLength);
                const float awayX = dx - t * alongX;
                const float awayY = dy - t * alongY;
                row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
            }
        }
    }

    for (std::size_t i = 0; i < nearest.size(); ++i) {
        std::uint8_t& coverage = bitmap.coverage[i];
        // Pixels at least half covered count as inside. With radius 2, a centre 1.5 pixels outside
        // gets 255, one at 2 gets 127, one at 2.5 nothing.
        const float outside = coverage < 128 ? std::sqrt(nearest[i]) : -std::sqrt(nearest[i]);
        coverage = std::max(coverage, static_cast<std::uint8_t>(255 * Clamp01(reach - outside)));
    }
}

}  // namespace engine
