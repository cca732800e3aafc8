/*
 * Tests the text component from markup to vertices: when fonts open, how outlines and faces are
 * drawn, and how glyphs are reused in the shared atlas. A test builds a small scene, changes the
 * text and compares the vertices of the next frames, where each visible glyph is a quad of four.
 */
#include "engine/text/text.h"

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class TextTest : public support::EngineFixture {
protected:
    Text* MakeText(const std::string& components) {
        const std::string xml = R"(<Object><CanvasScaler/><Object size="600 200">)" + components + "</Object></Object>";
        return Make(xml)->GetInChildren<Text>();
    }

    // Lets the scene update before building the draw list, then joins the vertices of its batches
    // in drawing order.
    std::vector<Vertex> DrawFrame() {
        RunFrames();
        std::vector<Vertex> all;
        for (const auto& batch : running->BuildDrawList().Batches()) {
            all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
        }
        return all;
    }

    // Counts the glyphs on the current page, so the number starts afresh when a new page takes
    // over.
    static std::size_t Rasterised() { return GlyphAtlas::Get().Page()->GlyphCount(); }
};

TEST_F(TextTest, OpensNoFontUntilItIsDrawnOrMeasured) {
    Text* text = MakeText("<Text/>");
    text->SetText("<b>小猫</b> ok");
    RunFrames(2);
    EXPECT_EQ(text->PlainText(), "小猫 ok");
    // Two Chinese characters, a space and two letters; tags and bytes do not count.
    EXPECT_EQ(text->Length(), 5);
    EXPECT_FALSE(GlyphAtlas::Get().GetFonts().IsOpen(Typeface::Latin));
    EXPECT_FALSE(GlyphAtlas::Get().GetFonts().IsOpen(Typeface::Chinese));
}

TEST_F(TextTest, DrawsOutlinesUnderFacesInOneBatchAndFadesBoth) {
    Text* text = MakeText(R"(<Text outline=".135" outlineColor="#0000FF"/>)");
    text->SetText("a <color=#FF0000>b</color>");
    DrawFrame();
    text->color.a = 0.2f;

    std::vector<Pixel> colors;
    const std::vector<Vertex> vertices = DrawFrame();
    for (std::size_t i = 0; i < vertices.size(); i += 4) colors.push_back(vertices[i].color);
    // Colours are multiplied by alpha, and 0.2 × 255 is 51. The space draws nothing, so there are
    // two outline quads, then the white and the red face. The red from the tag fades along with
    // the text's own alpha.
    EXPECT_EQ(colors, (std::vector<Pixel>{{0, 0, 51, 51}, {0, 0, 51, 51}, {51, 51, 51, 51}, {51, 0, 0, 51}}));
    EXPECT_EQ(running->BuildDrawList().Batches().size(), 1u);
}

TEST_F(TextTest, ATypewriterRevealsLettersInTheirFinalPlaces) {
    Text* text = MakeText("<Text/>");
    text->SetText("<i>fi</i>sh");
    const std::vector<Vertex> whole = DrawFrame();
    text->SetVisibleCount(1);
    const std::vector<Vertex> first = DrawFrame();
    ASSERT_EQ(first.size(), 4u);
    // Hidden letters still take part in the layout, so the first one does not move as others
    // appear.
    EXPECT_EQ(first[0].position, whole[0].position);
}

TEST_F(TextTest, GlyphEffectsApplyOncePerLayout) {
    Text* text = MakeText(R"(<Text text="a"/>)");
    const Vec2 before = DrawFrame()[0].position;
    text->glyphEffects.Add(text, [](TextLayout& layout) { layout.glyphs[0].pen.x += 100; });
    text->Refresh();
    DrawFrame();
    // This is the second frame after the refresh: an effect applied again for each frame would
    // have moved the glyph by 200.
    EXPECT_NEAR(DrawFrame()[0].position.x, before.x + 100, 0.01f);
}

TEST_F(TextTest, AChangingScaleReusesGlyphsAndTheLastOneIsSharp) {
    Text* text = MakeText(R"(<Text text="I" size="80"/>)");
    for (int frame = 0; frame <= 60; ++frame) {
        text->GetObject()->SetLocalScale(1 + frame / 100.0f);
        DrawFrame();
    }
    // The scale took 61 different values, yet the glyph may be rasterised no more than twice.
    EXPECT_LE(Rasterised(), 2u);

    // The scale now rests, which gives the text time to switch to a glyph made for its final size.
    for (int frame = 0; frame < 10; ++frame) DrawFrame();
    const std::vector<Vertex> quad = DrawFrame();
    // The size of the quad in texels must equal its size on screen, one texel for each pixel, and
    // its corner must lie on a whole pixel; otherwise the letter would look blurred.
    const Vec2 texels = glm::abs(quad[2].uv - quad[0].uv) * Vec2(GlyphAtlas::Get().Page()->GetTexture().Size());
    EXPECT_NEAR(glm::distance(texels, glm::abs(quad[2].position - quad[0].position)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(quad[0].position, glm::round(quad[0].position)), 0, 0.01f);
}

TEST_F(TextTest, AFullAtlasLosesNoGlyph) {
    MakeText(R"(<Text text="x"/>)");
    Text* text = MakeText(R"(<Text text="猫咪饼干" minSize="400"/>)");
    // Holding the page keeps it alive, so that a new page cannot turn up at the same address and
    // pass for the old one.
    const std::shared_ptr<GlyphPage> firstPage = GlyphAtlas::Get().Page();
    for (float size = 280; size < 300; ++size) {
        text->SetFontSize(size);
        // The "x" and four Chinese characters. The "x" was placed on the first page and must still
        // be drawn after the atlas changes pages.
        ASSERT_EQ(DrawFrame().size(), 5u * 4);
    }
    EXPECT_NE(GlyphAtlas::Get().Page(), firstPage);
}

TEST_F(TextTest, ASizeFitterFollowsTheTextWithoutShrinkingIt) {
    Text* text = MakeText(R"(<Text size="50" wrap="true"/><SizeFitter height="true" maxWidth="300"/>)");
    text->SetText("Pick your boosters");
    RunFrames();
    // At most 300 wide, the text takes two lines, each 1.2 × 50 = 60 high. The object's height
    // follows the text, and the font size stays at 50.
    EXPECT_FLOAT_EQ(text->GetObject()->Size().y, 120);
    EXPECT_EQ(text->GetLayout().size, 50);
    EXPECT_EQ(text->GetLayout().lineCount, 2);
}

}  // namespace
}  // namespace engine
