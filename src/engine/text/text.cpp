/*
 * Takes a string to drawn glyphs in stages that are kept for reuse: parsing and shaping, layout,
 * then the mesh. New text or a switch of markup starts again from the shaping, while a change of
 * size, spacing or box needs only a new layout, since shaped lengths are in em. The stages run on
 * demand, when a layout, a size or a drawing is asked for.
 */
#include "engine/text/text.h"

#include "engine/assets/type.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float PlainWeight = 0.035f;
constexpr float OutlinedWeight = 0.05f;
constexpr float OutlinedSpacing = 0.035f;

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Base<Drawable>();
    type.Field("text", &Text::text);
    type.Field("rich", &Text::rich);
    type.Field("size", &Text::size);
    type.Field("minSize", &Text::minSize);
    type.Field("align", &Text::align);
    type.Field("wrap", &Text::wrap);
    type.Field("weight", &Text::weight);
    type.Field("spacing", &Text::spacing);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("outline", &Text::outline);
    type.Field("outlineColor", &Text::outlineColor);
    type.Field("outlineDrop", &Text::outlineDrop);
}

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    Reshape();
}

std::string Text::PlainText() const {
    return utf8::Encode(Parse().characters);
}

// Counts code points without tags, not bytes.
int Text::Length() const {
    return static_cast<int>(Parse().characters.size());
}

void Text::SetRich(bool readTags) {
    if (std::exchange(rich, readTags) != readTags) Reshape();
}

void Text::SetFontSize(float newSize) {
    size = newSize;
    InvalidateLayout();
}

const TextLayout& Text::GetLayout() {
    const TextFormat format = Format();
    const Rect box = GetObject()->LocalRect();
    // Comparing the values finds a changed field or box, whichever way it was changed.
    if (!layout || format != layoutFormat || box != layoutBox) {
        layoutFormat = format;
        layoutBox = box;
        TextLayout placed = LayOutText(Shaped(), format, box);
        // Runs once for each new layout, before it is stored, and so not at every drawing.
        glyphEffects(placed);
        layout = std::move(placed);
        // The mesh was built from the old layout.
        mesh.Discard();
    }
    return *layout;
}

// Measures in a box of its own and leaves the stored layout alone; the glyph effects are not
// applied.
Vec2 Text::PreferredSize(float maxWidth) {
    return LayOutText(Shaped(), Format(), {{}, {maxWidth, 0}}).extent;
}

void Text::Draw(Painter& painter) {
    // Also keeps the division by `size` below from meeting zero.
    if (text.empty() || size <= 0) return;
    const float fattening = weight.value_or(outline > 0 ? OutlinedWeight : PlainWeight);
    const TextLayout& placed = GetLayout();
    // The drop is given for the full size, and shrinks with the letters.
    const float drop = outlineDrop * placed.size / size;
    // With outlineDrop 4, size 40 and letters laid out at 30, the drop is 3.
    mesh.Draw(painter, placed, {color, outlineColor, fattening, outline, drop, visibleCount, grey});
}

RichText Text::Parse() const {
    return rich ? ParseRichText(text) : ParsePlainText(text);
}

const ShapedText& Text::Shaped() {
    if (!shaped) shaped.emplace(GlyphAtlas::Get().GetFonts(), Parse());
    return *shaped;
}

TextFormat Text::Format() const {
    return {.size = size,
            .minSize = minSize.value_or(size / 2),
            .spacing = spacing.value_or(outline > 0 ? OutlinedSpacing : 0),
            .lineSpacing = lineSpacing,
            .wrap = wrap,
            .align = Fractions(align)};
}

void Text::Reshape() {
    shaped.reset();
    // GetLayout compares only format and box, which new text may leave as they were, so the old
    // layout has to be dropped here.
    layout.reset();
    InvalidateLayout();
}

}  // namespace engine
