/*
 * Turns sprites into quads and triangles. Image::Draw chooses between a plain quad, a sliced or
 * tiled grid, a sector and a single part, while RawImage repeats its sprite as uvRect says. For
 * grids, each axis is cut into spans by itself and DrawGrid pairs every column with every row.
 * Positions within a sprite are fractions of its untrimmed box, and DrawPart and the sector turn
 * them into texture coordinates of the trimmed ink.
 */
#include "engine/ui/image.h"

#include "engine/assets/type.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// One stretch of an axis: from where to where it is drawn, and which fractions of the sprite's box it shows.
struct Span {
    float from, to, sourceFrom, sourceTo;
};
using Spans = std::vector<Span>;

// Repeats part of the source, `length` to a copy, starting `phase` copies in.
void Tile(Spans& spans, Span whole, float length, float phase = 0) {
    // A length of 0 would never end the loop, and a tiny one would make a flood of quads.
    if (length < 1) return;
    // Only the fraction of the phase matters. From 0 to 100 with a length of 40 and a phase of
    // 1.25, the first copy starts at -10 and is cut to 0 to 30, showing the source from 0.25 on.
    // The next ones cover 30 to 70 and 70 to 100.
    for (float at = whole.from - (phase - std::floor(phase)) * length; at < whole.to; at += length) {
        const float from = std::max(at, whole.from), to = std::min(at + length, whole.to);
        spans.push_back({from, to, Lerp(whole.sourceFrom, whole.sourceTo, (from - at) / length),
                         Lerp(whole.sourceFrom, whole.sourceTo, (to - at) / length)});
    }
}

// The two borders shrink when there is no room for them.
Spans Slice(float from, float to, float lowBorder, float highBorder, float native, bool tiled) {
    const float borders = lowBorder + highBorder;
    // Borders of 20 and 20 in a width of 30 are drawn at 15 each. The source fractions stay as
    // they are, so the borders are squeezed, not cut off.
    const float squeeze = borders > to - from ? (to - from) / borders : 1;
    const Span middle{from + lowBorder * squeeze, to - highBorder * squeeze, lowBorder / native,
                      1 - highBorder / native};
    Spans spans{{from, middle.from, 0, middle.sourceFrom}, {middle.to, to, middle.sourceTo, 1}};
    if (tiled) {
        // One copy is as long as the sprite without its borders.
        Tile(spans, middle, native - borders);
    } else {
        spans.push_back(middle);
    }
    return spans;
}

// Draws part of a sprite's box, leaving out the blank margin that the bake trimmed.
void DrawPart(Painter& painter, const Sprite& sprite, const Rect& target, const Rect& fractions, Color color) {
    const Rect source{sprite->box.At(fractions.min), sprite->box.At(fractions.max)};
    // Only the part with ink is drawn. If a box is 100 wide with ink from 20 to 80, drawing it
    // whole over 0 to 200 makes a quad from 40 to 160.
    const Rect inked = source.Intersection(sprite->ink);
    if (inked.IsEmpty() || target.IsEmpty()) return;
    // Finds the place in `to` that matches where the inked part lies in `from`, once for the
    // position and once for the texture.
    const auto map = [&](const Rect& from, const Rect& to) {
        return Rect{to.At((inked.min - from.min) / from.Size()), to.At((inked.max - from.min) / from.Size())};
    };
    painter.Quad(*sprite->texture, map(source, target), map(sprite->ink, sprite->uv), color);
}

void DrawGrid(Painter& painter, const Sprite& sprite, const Spans& columns, const Spans& rows, Color color) {
    for (const Span& y : rows) {
        for (const Span& x : columns) {
            DrawPart(painter, sprite, {{x.from, y.from}, {x.to, y.to}},
                     {{x.sourceFrom, y.sourceFrom}, {x.sourceTo, y.sourceTo}}, color);
        }
    }
}

// A fan from the middle to the sprite's edge, an eighth of a turn to a triangle.
void DrawSector(Painter& painter, const Sprite& sprite, const Rect& target, float amount, Color color) {
    // A point in the blank margin is moved to the nearest edge of the ink, and its position moves
    // along with it, so that the picture is not distorted.
    const auto point = [&](Vec2 fraction) {
        const Vec2 inInk = (sprite->box.At(fraction) - sprite->ink.min) / sprite->ink.Size();
        const Vec2 inked = glm::clamp(inInk, 0.0f, 1.0f);
        const Vec2 inBox = (sprite->ink.At(inked) - sprite->box.min) / sprite->box.Size();
        return Painter::Point{target.At(inBox), sprite->uv.At(inked), color};
    };
    std::vector<Painter::Point> fan{point({0.5f, 0.5f}), point({0.5f, 1})};
    std::vector<int> indices;
    // An amount of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3 of a turn.
    for (int eighth = 1; (eighth - 1) / 8.0f < amount; ++eighth) {
        const float turn = 2 * Pi * std::min(eighth / 8.0f, amount);
        const Vec2 ray(std::sin(turn), std::cos(turn));
        // Dividing by the longer part pushes the ray out to the square's edge: an eighth of a turn
        // lands on the corner (1, 1). Stepping by eighths puts a point on every corner passed, so
        // none is cut off.
        fan.push_back(point(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)))));
        indices.insert(indices.end(), {0, eighth, eighth + 1});
    }
    painter.Mesh(*sprite->texture, fan, indices);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Drawable>();
    type.Field("sprite", &Image::sprite);
    type.Field("fillMethod", &Image::fillMethod);
    type.Property("fill", &Image::SetFillAmount);
    type.Field("outset", &Image::outset);
    type.Field("stretch", &Image::stretch);
    type.Field("tiled", &Image::tiled);
    type.Field("solid", &Image::solid);
    type.Field("additive", &Image::additive);
}

void Image::OnCreate() {
    // Only when neither a size nor stretching anchors were given, so that a chosen layout is kept.
    if (GetObject()->Size() == Vec2(0) && GetObject()->Anchors().Size() == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) GetObject()->SetSize(sprite.Size());
}

void Image::Draw(Painter& painter) {
    Rect rect = GetObject()->LocalRect().Grown(outset);
    if (rect.IsEmpty() || fillAmount <= 0) return;
    painter.additive = additive;
    const Vec2 filled = fillMethod == FillMethod::Vertical ? Vec2(1, fillAmount) : Vec2(fillAmount, 1);
    // Needs no sprite, so it comes before that check.
    if (solid) return painter.Quad(Texture::White(), {rect.min, rect.At(filled)}, {}, color);
    if (!sprite) return;

    const Sprite shown = grey ? sprite.Grey() : sprite;
    const Vec2 native = shown.Size();
    if (const Insets& slice = shown->slice; slice != Insets() || tiled) {
        // A part-filled bar gets shorter, and so keeps its round end.
        rect.max = rect.At(filled);
        // Upright tiling is for pictures without borders. With borders, a tiled picture repeats
        // its middle sideways and stretches it in height.
        return DrawGrid(painter, shown, Slice(rect.min.x, rect.max.x, slice.left, slice.right, native.x, tiled),
                        Slice(rect.min.y, rect.max.y, slice.bottom, slice.top, native.y, tiled && slice == Insets()),
                        color);
    }
    if (!stretch) {
        const Vec2 room = rect.Size() / native;
        // Keeps the proportions: a sprite of 50 by 50 in 200 by 100 is drawn at 100 by 100 in the
        // centre.
        rect = Rect::Around(rect.Center(), native * std::min(room.x, room.y));
    }
    if (fillMethod == FillMethod::Radial) return DrawSector(painter, shown, rect, fillAmount, color);
    // The same fraction cuts both the target and the source, so a partial fill uncovers the
    // picture instead of squashing it.
    DrawPart(painter, shown, {rect.min, rect.At(filled)}, {{}, filled}, color);
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Drawable>();
    type.Field("sprite", &RawImage::sprite);
}

void RawImage::Draw(Painter& painter) {
    if (!sprite || uvRect.IsEmpty()) return;
    const Rect rect = GetObject()->LocalRect();
    // uvRect counts in copies of the sprite. A width of 1.5 over 300 makes each copy 200 wide, and
    // a min.x of 0.5 starts halfway through the first. The check for an empty uvRect above keeps
    // this from dividing by zero.
    const Vec2 copy = rect.Size() / uvRect.Size();
    Spans columns, rows;
    Tile(columns, {rect.min.x, rect.max.x, 0, 1}, copy.x, uvRect.min.x);
    Tile(rows, {rect.min.y, rect.max.y, 0, 1}, copy.y, uvRect.min.y);
    DrawGrid(painter, grey ? sprite.Grey() : sprite, columns, rows, color);
}

}  // namespace engine
