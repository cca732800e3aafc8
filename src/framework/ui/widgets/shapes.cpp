/*
 * Draws a sprite as a disc, ring or sector, lays text out in columns, and resets a raw image's
 * size. CircleImage builds its outline in Spokes(), and both Draw and Contains use it, so with a
 * sprite set the clickable shape follows the drawn one. VerticalText works as a glyph effect on
 * the Text beside it, moving glyphs that are already laid out.
 */
#include "framework/ui/widgets/shapes.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"

namespace framework {
namespace {

// Whether a ray from the point to the right crosses the edge.
bool Crosses(Vec2 point, Vec2 a, Vec2 b) {
    // Counting an end point on one side only keeps a corner shared by two edges from being counted
    // twice. A horizontal edge fails the first test, so the division never has a zero divisor.
    return (a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
}

}  // namespace

void CircleImage::Describe(Type<CircleImage>& type) {
    type.Base<Drawable>();
    type.Field("sprite", &CircleImage::sprite);
    type.Field("fillPercent", &CircleImage::fillPercent);
    type.Field("fill", &CircleImage::fill);
    type.Field("thickness", &CircleImage::thickness);
    type.Field("segements", &CircleImage::segements);
}

std::vector<Vec2> CircleImage::Spokes() const {
    const Rect rect = GetObject()->LocalRect();
    // The width alone sets the radius; the height plays no part.
    const float outer = std::max(rect.Size().x / 2, 0.0f);
    const float inner = fill ? 0 : outer - std::clamp(thickness, 0.0f, outer);
    const auto perTurn = static_cast<float>(std::max(segements, 3));

    std::vector<Vec2> spokes;
    // The bound is inclusive because n segments need n + 1 spokes: 20 segments at fillPercent 0.5
    // give 11 spokes, so 22 points. At 0 one spoke remains, which lets Contains index the list.
    for (int i = 0; i <= Truncate(perTurn * Clamp01(fillPercent)); ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / perTurn;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        spokes.push_back(rect.Center() + direction * outer);
        spokes.push_back(rect.Center() + direction * inner);
    }
    return spokes;
}

void CircleImage::Draw(Painter& painter) {
    const Rect rect = GetObject()->LocalRect();
    if (!sprite || rect.IsEmpty()) return;
    const Sprite shown = grey ? sprite.Grey() : sprite;

    std::vector<Painter::Point> points;
    for (const Vec2 position : Spokes()) {
        // Blank margins are not in the atlas, where a neighbour lies instead.
        const Vec2 inInk = (shown->box.At((position - rect.min) / rect.Size()) - shown->ink.min) / shown->ink.Size();
        points.push_back({position, shown->uv.At({Clamp01(inInk.x), Clamp01(inInk.y)}), color});
    }
    std::vector<int> indices;
    // Each step joins two neighbouring spokes with two triangles, so 22 points make 10 quads.
    for (int i = 0; i + 3 < std::ssize(points); i += 2)
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
    painter.Mesh(*shown->texture, points, indices);
}

bool CircleImage::Contains(Vec2 local) const {
    if (!sprite) return Image::Contains(local);
    const std::vector<Vec2> spokes = Spokes();
    // An odd number of crossings means inside. The two straight ends are counted here; the loop
    // below adds the arcs, where i and i + 2 are neighbours on the same arc, outer for even i and
    // inner for odd.
    bool inside = Crosses(local, spokes[0], spokes[1]) != Crosses(local, spokes[spokes.size() - 2], spokes.back());
    for (size_t i = 0; i + 2 < spokes.size(); ++i) inside ^= Crosses(local, spokes[i], spokes[i + 2]);
    return inside;
}

void VerticalText::Describe(Type<VerticalText>& type) {
    type.Field("spacing", &VerticalText::spacing);
}

void VerticalText::OnCreate() {
    Text* text = GetObject()->GetOrAdd<Text>();
    text->glyphEffects.Add(this, &VerticalText::Arrange);
    text->Refresh();
}

void VerticalText::Arrange(TextLayout& layout) {
    const Text* text = GetObject()->Get<Text>();
    const Vec2 first = GetObject()->LocalRect().max - layout.size / 2;
    const Vec2 pitch = Vec2(text->lineSpacing, spacing) * layout.size;
    for (PlacedGlyph& glyph : layout.glyphs)
        glyph.pen += first - pitch * Vec2(glyph.line, glyph.column) - glyph.Center();
}

void RawImagePot::Describe(Type<RawImagePot>& type) {
    type.Base<RawImage>();
    type.Field("originSize", &RawImagePot::originSize);
    type.Handler("SetOriginSize", &RawImagePot::SetOriginSize);
}

void RawImagePot::SetOriginSize() {
    // Both anchors are brought to the lower one first, so that the size set next does not depend
    // on a stretch between them.
    const Vec2 anchor = GetObject()->Anchors().min;
    GetObject()->SetAnchors({anchor, anchor});
    GetObject()->SetSizeDelta(originSize);
}

}  // namespace framework
