// A laid-out text's triangles, kept from frame to frame and sharp at the size at which it comes to rest.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace engine {

class GlyphPage;

struct TextPaint {
    Color color, outlineColor;
    float weight = 0, outline = 0, outlineDrop = 0;
    int visibleCount = 0;
    bool grey = false;

    bool operator==(const TextPaint&) const = default;
};

class TextMesh {
public:
    // Call when the layout has changed.
    void Discard() { page.reset(); }
    void Draw(Painter& painter, const TextLayout& layout, const TextPaint& newPaint);

private:
    float ChooseResolution(float wanted, bool drawnLastFrame);
    bool Build(const TextLayout& layout);
    bool AddGlyph(const PlacedGlyph& glyph, float growInEm, float drop, Color color);

    std::shared_ptr<GlyphPage> page;
    std::vector<Painter::Point> points;
    std::vector<int> indices;
    TextPaint paint;
    // Pixels of the glyphs to one local unit.
    float resolution = 0;

    std::int64_t lastFrame = 0;
    float lastScale = 0;
    Vec2 lastOrigin{};
    int steadyFrames = 0;
};

}  // namespace engine
