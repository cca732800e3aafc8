#include "engine/text/text_mesh.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr int FramesToSettle = 4;
// How far glyphs may be stretched or squeezed while the scale is changing.
constexpr float MostStretch = 1.25f, MostSqueeze = 0.5f;
constexpr float LargestGlyph = 320;
// Below this size in pixels, whole-pixel positions would make Latin letters look unevenly spaced.
constexpr float SmallGlyph = 64;
// Sizes, and the places of small glyphs, are rounded to these fractions of a pixel, so that nearly equal ones share
// their rasterised glyph.
constexpr float SizeStep = 0.125f, SmallGlyphStep = 0.25f;
constexpr float BoldWeight = 0.035f;
// The Chinese face is heavy already, and its dense characters would clog.
constexpr float ChineseWeightShare = 0.3f;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

bool IsNear(float a, float b, float tolerance) {
    return std::abs(a - b) <= b * tolerance;
}

Color WithoutHue(Color color) {
    const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {light, light, light, color.a};
}

}  // namespace

void TextMesh::Draw(Painter& painter, const TextLayout& layout, const TextPaint& newPaint) {
    const float scale = painter.PixelsPerUnit();
    if (layout.glyphs.empty() || scale <= 0) return;

    const bool drawnLastFrame = resolution > 0 && Time::Frame() - lastFrame <= 1;
    lastFrame = Time::Frame();
    const float newResolution = std::min(ChooseResolution(scale, drawnLastFrame), LargestGlyph / layout.size);
    if (!page || newResolution != resolution || newPaint != paint) {
        resolution = newResolution;
        paint = newPaint;
        if (!Build(layout)) {
            GlyphAtlas::Get().TurnPage();
            Build(layout);
        }
    }

    // At rest the glyphs' pixels fall exactly on the window's; on the move that would make the text judder.
    Painter aligned = painter;
    Vec2& origin = aligned.state.toWindow.origin;
    const bool resting = std::exchange(lastOrigin, origin) == origin || !drawnLastFrame;
    if (resting && IsNear(resolution, scale, 1e-3f)) origin = glm::round(origin);
    if (!points.empty()) aligned.Mesh(page->GetTexture(), points, indices);
}

float TextMesh::ChooseResolution(float wanted, bool drawnLastFrame) {
    const bool steady = IsNear(std::exchange(lastScale, wanted), wanted, 1e-5f);
    steadyFrames = !drawnLastFrame ? FramesToSettle : steady ? std::min(steadyFrames + 1, FramesToSettle) : 0;
    if (steadyFrames == FramesToSettle) return IsNear(resolution, wanted, 1e-3f) ? resolution : wanted;
    if (wanted <= resolution * MostStretch && wanted >= resolution * MostSqueeze) return resolution;

    // Most things that grow end at the interface's own scale, so go straight there, or to a multiple of it.
    float step = Camera::ScreenSize().y / (2 * Camera::OrthographicSize() * DesignPixelsPerUnit);
    while (step * MostStretch < wanted) step *= 2;
    return step;
}

bool TextMesh::Build(const TextLayout& layout) {
    page = GlyphAtlas::Get().Page();
    points.clear();
    indices.clear();

    // Every outline lies under every face, or it would bite into the letter before.
    if (paint.outline > 0) {
        const Color color = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (!AddGlyph(glyph, paint.outline, paint.outlineDrop, color)) return false;
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        float weight = paint.weight + (glyph.markup.bold ? BoldWeight : 0);
        if (glyph.typeface == Typeface::Chinese) weight *= ChineseWeightShare;
        const Color color = glyph.markup.color ? *glyph.markup.color * Color{.a = paint.color.a} : paint.color;
        if (!AddGlyph(glyph, weight / 2, 0, color)) return false;
    }
    return true;
}

bool TextMesh::AddGlyph(const PlacedGlyph& glyph, float growInEm, float drop, Color color) {
    if (glyph.character >= paint.visibleCount) return true;

    const float size = RoundTo(glyph.size * resolution, SizeStep);
    const bool small = glyph.typeface == Typeface::Latin && size < SmallGlyph;
    const float x = RoundTo(glyph.pen.x * resolution, small ? SmallGlyphStep : 1);
    const Vec2 pen(std::floor(x), std::round(glyph.pen.y * resolution) - std::round(drop * resolution));
    const GlyphRequest request{glyph.typeface, glyph.id, size, size * growInEm, x - pen.x, glyph.markup.italic};
    const AtlasGlyph* found = page->Find(GlyphAtlas::Get().GetFonts(), request);
    if (!found) return false;
    if (found->ink.IsEmpty()) return true;

    const int first = static_cast<int>(points.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        points.push_back(
            {(pen + found->ink.At(corner)) / resolution, found->uv.At(corner), paint.grey ? WithoutHue(color) : color});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    return true;
}

}  // namespace engine
