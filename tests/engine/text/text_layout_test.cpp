/*
 * Tests line breaking, alignment, shrinking and glyph outlines with the built-in fonts. Text is
 * parsed, shaped and laid out in a box around the origin, so expected positions count from the
 * middle of the box, with y pointing up.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/engine.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    TextLayout LayOut(std::string_view text, const TextFormat& format, Vec2 size) {
        return LayOutText(ShapedText(fonts, ParseRichText(text)), format, Rect::Around({}, size));
    }

    // Rebuilds the text of each line from the placed glyphs, using their index into the parsed
    // characters. The smallest size equals the size, so the text can wrap but not shrink. Spaces
    // and line breaks at the end of a line are placed too and appear in the result.
    std::vector<std::string> Lines(std::string_view text, float width) {
        const std::u32string characters = ParseRichText(text).characters;
        const TextLayout layout = LayOut(text, {.size = 40, .minSize = 40, .wrap = true}, {width, 0});
        std::vector<std::string> lines(layout.lineCount);
        for (const PlacedGlyph& glyph : layout.glyphs) utf8::Append(lines[glyph.line], characters[glyph.character]);
        return lines;
    }

    Fonts fonts{BuiltInAssetFolder() / "fonts"};
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    EXPECT_THAT(Lines("Pick your boosters", 220), ElementsAre("Pick your ", "boosters"));
    EXPECT_THAT(Lines("a\r\n\r\nb", 220), ElementsAre("a\n", "\n", "b"));
    EXPECT_THAT(Lines("mmmm", 90), ElementsAre("mm", "mm"));
    EXPECT_FALSE(fonts.IsOpen(Typeface::Chinese));
    // Four characters of 40 fit into 165, but the stop would then begin the second line, so 了
    // moves down with it. The second line in turn gives up 喂, so that 它 does not end alone.
    EXPECT_THAT(Lines("小猫饿了。快喂它", 165), ElementsAre("小猫饿", "了。快", "喂它"))
        << "no line begins with a stop";
}

TEST_F(TextLayoutTest, NoChineseCharacterEndsAParagraphAlone) {
    // Six characters would fit, leaving 空 with just a stop below, so 上 joins it.
    EXPECT_THAT(Lines("大概在秘鲁上空。", 250), ElementsAre("大概在秘鲁", "上空。"));
    EXPECT_THAT(Lines("快喂它", 90), ElementsAre("快喂", "它")) << "nor is one left alone above";
    EXPECT_THAT(Lines("看五次得5步", 200), ElementsAre("看五次得", "5步")) << "a figure keeps it company";
    EXPECT_THAT(Lines("小猫\n饿", 200), ElementsAre("小猫\n", "饿")) << "a line of its own is meant";
}

TEST_F(TextLayoutTest, AlignsLinesInTheirBox) {
    const TextLayout centred = LayOut("Play  ", {.size = 100}, {600, 200});
    EXPECT_FLOAT_EQ(centred.glyphs[0].pen.y, -35);
    // The spaces at the end do not count for centring: the text starts where "Play" alone would.
    EXPECT_NEAR(centred.glyphs[0].pen.x, -LayOut("Play", {.size = 100}, {}).extent.x / 2, 0.01f);

    const TextLayout topLeft = LayOut("a\nb", {.size = 50, .align = {0, 1}}, {600, 200});
    EXPECT_EQ(topLeft.glyphs[0].pen.x, -300);
    // The box reaches up to 100. Lines of size 50 are 60 high, so their centres lie at 70 and 10.
    // Glyph 1 is the line break, which makes "b" glyph 2.
    EXPECT_FLOAT_EQ(topLeft.glyphs[0].Center().y, 70);
    EXPECT_NEAR(topLeft.glyphs[2].Center().y, 10, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMust) {
    const TextFormat format{.size = 60, .minSize = 30};
    EXPECT_EQ(LayOut("OK", format, {300, 60}).size, 60);

    const TextLayout shrunk = LayOut("Watch a video", format, {300, 96});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LE(shrunk.extent.x, 300);
    // One size larger would no longer fit, so the text shrank no further than needed.
    EXPECT_GT(shrunk.extent.x * (shrunk.size + 1) / shrunk.size, 300);

    // Too wide even at the smallest size, so it wraps although the format does not ask for that.
    const TextLayout lastResort = LayOut("Watch a video to double your reward", format, {300, 96});
    EXPECT_EQ(lastResort.lineCount, 2);
    EXPECT_LE(lastResort.extent.x, 300);

    // A single word without wrapping stops at the smallest size, even though it is wider than the
    // box.
    EXPECT_EQ(LayOut("Congratulations", format, {50, 96}).size, 30);
    EXPECT_EQ(LayOut("Congratulations", {.size = 60, .minSize = 30, .wrap = true}, {300, 400}).lineCount, 1)
        << "shrinking comes before splitting a word";
}

TEST_F(TextLayoutTest, AnOutlineHasNoPinholes) {
    const ShapedGlyph glyph = fonts.Shape(U"露")[0];
    // A stroke this wide should close the gaps between the strokes of the character, so the middle
    // half of the bitmap must be covered completely.
    const GlyphBitmap outline = fonts.Rasterise({glyph.typeface, glyph.id, 80, 11});
    for (int y = outline.height / 4; y < outline.height * 3 / 4; ++y) {
        for (int x = outline.width / 4; x < outline.width * 3 / 4; ++x) {
            ASSERT_EQ(outline.coverage[y * outline.width + x], 255) << x << ' ' << y;
        }
    }
}

TEST(Fonts, AMissingFontIsReportedWhenItIsNeeded) {
    // Constructing Fonts with a missing folder does not throw; the first shaping does, and names
    // the file.
    Fonts fonts("nowhere");
    EXPECT_THAT([&] { fonts.Shape(U"a"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nowhere/Latin.ttf")));
}

}  // namespace
}  // namespace engine
