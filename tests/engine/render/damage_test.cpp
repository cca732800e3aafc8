/*
 * Checks which parts of the window are drawn again when one frame's draw list follows another.
 * Between plays two lists of shapes through a fresh Damage: the first sets the baseline and the
 * second yields the Redraw under test. Covers then asks pixel by pixel whether its regions hold a
 * given rectangle. Still sits far from the changes, so finding it uncovered shows that the redraw
 * did not spread across the window.
 */
#include "engine/render/damage.h"

namespace engine {
namespace {

constexpr IVec2 WindowSize{1080, 1920};
constexpr Rect Window{{}, Vec2(WindowSize)};

Rect At(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y + h}};
}

struct Shape {
    int texture = 0;
    Rect rect;
    Pixel color{255, 255, 255, 255};
    Rect clip = Window;
};

// A shape far from everything the cases change: it is never drawn again.
const Shape Still{2, At(800, 1600, 100, 100)};
const Shape A{0, At(100, 100, 100, 100)};
const Shape OverA{1, At(150, 150, 100, 100)};

class Damaging : public testing::Test {
protected:
    // Adds each shape as four corners, with indices for two triangles that share the diagonal from
    // min to max. Reset comes first because the same list is filled again for the second frame.
    void Fill(DrawList& list, const std::vector<Shape>& shapes, IVec2 size = WindowSize) {
        list.Reset(size);
        for (const Shape& shape : shapes) {
            const Rect& r = shape.rect;
            const std::array<Vertex, 4> corners{{{r.min, shape.color, {}},
                                                 {{r.max.x, r.min.y}, shape.color, {}},
                                                 {r.max, shape.color, {}},
                                                 {{r.min.x, r.max.y}, shape.color, {}}}};
            list.Add(textures[shape.texture], shape.clip, corners, std::array{0, 1, 2, 2, 3, 0});
        }
    }

    // Both frames go through one list, so Damage has to keep for itself what it needs of the
    // first. The size applies to the second frame alone; the first has WindowSize.
    Damage::Redraw Between(const std::vector<Shape>& before, const std::vector<Shape>& after,
                           std::span<const std::uint64_t> renewed = {}, IVec2 size = WindowSize) {
        Damage damage;
        Fill(list, before);
        damage.Next(list, {});
        Fill(list, after, size);
        return damage.Next(list, renewed);
    }

    // A pixel counts when a single region contains it whole. The rectangle is cut to the window
    // first, so one that lies entirely outside counts as covered.
    static bool Covers(const Damage::Redraw& redraw, const Rect& rect) {
        const PixelRect want = PixelRect::Around(rect).Intersection({{}, WindowSize});
        for (int y = want.min.y; y < want.max.y; ++y) {
            for (int x = want.min.x; x < want.max.x; ++x) {
                const PixelRect pixel{{x, y}, {x + 1, y + 1}};
                if (std::ranges::none_of(redraw.regions,
                                         [&](const PixelRect& region) { return region.Intersection(pixel) == pixel; }))
                    return false;
            }
        }
        return true;
    }

    // Alike in content but separate textures; Shape::texture is an index into this array and must
    // stay below 3.
    std::array<Texture, 3> textures{Texture(Bitmap({1, 1})), Texture(Bitmap({1, 1})), Texture(Bitmap({1, 1}))};
    DrawList list;
};

// Changes a copy, so the shared constants can be the starting point of case after case.
Shape With(Shape shape, const auto& change) {
    change(shape);
    return shape;
}

TEST_F(Damaging, WhatChangedIsDrawnAgainAtItsOldAndNewBoundsAndNothingElse) {
    // The fractions put the edges inside pixels, so pixels that are touched only in part must be
    // drawn again as well.
    const Shape moved = With(A, [](Shape& s) { s.rect = At(400.5f, 120.25f, 100, 100); });
    const Shape added{1, At(100, 800, 60, 60)};
    // drawn lists what must be covered at the least. Where two shapes change places that is just
    // their overlap, 150 to 200 both ways, since elsewhere their order makes no difference.
    const struct {
        const char* what;
        std::vector<Shape> before, after;
        std::vector<Rect> drawn;
    } cases[] = {
        {"a move", {A, Still}, {moved, Still}, {A.rect, moved.rect}},
        {"a colour", {A, Still}, {With(A, [](Shape& s) { s.color.g = 128; }), Still}, {A.rect}},
        {"a picture", {A, Still}, {With(A, [](Shape& s) { s.texture = 1; }), Still}, {A.rect}},
        {"a clip", {A, Still}, {With(A, [](Shape& s) { s.clip = At(0, 0, 150, 1920); }), Still}, {A.rect}},
        {"a coming", {A, Still}, {A, added, Still}, {added.rect}},
        {"a going", {A, Still}, {Still}, {A.rect}},
        {"overlapping shapes that change places",
         {A, OverA, Still},
         {OverA, A, Still},
         {A.rect.Intersection(OverA.rect)}},
        {"a coming below the others", {A, Still}, {added, A, Still}, {added.rect}},
    };
    for (const auto& c : cases) {
        const Damage::Redraw redraw = Between(c.before, c.after);
        EXPECT_FALSE(redraw.whole) << c.what;
        for (const Rect& rect : c.drawn) EXPECT_TRUE(Covers(redraw, rect)) << c.what;
        // A single pixel inside Still is enough of a probe, because a region over the whole shape
        // would include it.
        EXPECT_FALSE(Covers(redraw, At(840, 1640, 1, 1))) << c.what << ": the still shape is drawn again";
    }
    EXPECT_TRUE(Between({A, OverA, Still}, {A, OverA, Still}).IsNothing());
}

TEST_F(Damaging, ARenewedPictureRedrawsTheShapesThatShowIt) {
    // The shapes are equal in both frames, so the lists alone show no change; the id tells Damage
    // that the content behind the texture is new.
    const std::uint64_t renewed[] = {textures[0].Id()};
    const Damage::Redraw redraw = Between({A, OverA, Still}, {A, OverA, Still}, renewed);
    EXPECT_TRUE(Covers(redraw, A.rect));
    EXPECT_FALSE(Covers(redraw, Still.rect));
}

TEST_F(Damaging, AnotherSizeOrMostOfTheWindowIsDrawnWhole) {
    EXPECT_TRUE(Between({A}, {A}, {}, {1000, 1920}).whole);
    // 1080 by 1300 is about 68 percent of the window, and changing its colour touches all of it.
    const Shape page{0, At(0, 0, 1080, 1300)};
    EXPECT_TRUE(Between({page, A}, {With(page, [](Shape& s) { s.color.r = 0; }), A}).whole);
}

TEST_F(Damaging, ManyScatteredChangesAreGatheredIntoAFewRegions) {
    std::vector<Shape> before, after;
    // Twelve dots in four columns and three rows: number 5 lands at x = 50 + 80 = 130 and y = 100
    // + 500 = 600. Each moves 3 pixels to the right. However the changes are merged to stay within
    // MostRegions, no old or new place may be lost.
    for (int i = 0; i < 12; ++i) {
        const Shape dot{0,
                        At(50.0f + 80 * static_cast<float>(i % 4), 100.0f + 500 * static_cast<float>(i / 4), 20, 20)};
        before.push_back(dot);
        after.push_back(With(dot, [](Shape& s) { s.rect = At(s.rect.min.x + 3, s.rect.min.y, 20, 20); }));
    }
    const Damage::Redraw redraw = Between(before, after);
    EXPECT_LE(redraw.regions.size(), Damage::MostRegions);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(Covers(redraw, before[i].rect));
        EXPECT_TRUE(Covers(redraw, after[i].rect));
    }
}

}  // namespace
}  // namespace engine
