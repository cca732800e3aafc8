/*
 * Checks the scene as it appears on screen: which object a point hits, how many draw calls a row
 * of shapes costs, how the canvas fits the window and how nested layouts settle. Scenes are built
 * from markup with Make. The tests that measure a layout run a frame before they read sizes,
 * positions or batches.
 */
#include "engine/render/draw_list.h"
#include "engine/render/scene_walk.h"
#include "engine/ui/layout.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class Drawing : public support::EngineFixture {
protected:
    // The point is given in design pixels from the middle of the view; it is turned into world
    // units and then into the screen position that HitTest takes.
    static std::string HitAt(Vec2 at) {
        const Drawable* hit = SceneWalk::HitTest(Camera::WorldToScreen(at / DesignPixelsPerUnit));
        return hit ? hit->GetObject()->Name() : "nothing";
    }
};

TEST_F(Drawing, HitsFollowTheDrawingOrderAndRespectClipsAndGroups) {
    Make(R"(
        <Object><CanvasScaler/>
          <Object name="Raised" at="-300 0" size="100"><Canvas order="5"/><HitArea/></Object>
          <Object name="Sunk" at="0 400" size="100"><HitArea layer="Room" order="99"/></Object>
          <Object name="Page" margin="0"><HitArea/></Object>
          <Object size="100"><Clip/><Object name="Clipped" size="400"><HitArea/></Object></Object>
          <Object><AlphaGroup hit="false"/><Object name="Ghost" margin="-2000"><HitArea/></Object></Object>
          <Object name="Collapsed" margin="0" scale="0"><HitArea/></Object>
        </Object>)");
    // Raised stands before Page in the markup, but its canvas order lifts it above; Sunk has order
    // 99, yet its layer lies below Page. The clip is 100 wide, so 40 is within its half of 50 and
    // 60 is not. Ghost and Collapsed come last and would win over Page if they took hits.
    EXPECT_EQ(HitAt({-300, 0}), "Raised");
    EXPECT_EQ(HitAt({0, 400}), "Page");
    EXPECT_EQ(HitAt({40, 0}), "Clipped");
    EXPECT_EQ(HitAt({60, 0}), "Page");
}

TEST_F(Drawing, ShapesShareADrawCallOnlyWhenNothingLiesBetweenThem) {
    const auto callsFor = [&](const char* spacing) {
        Object* root = Make(fmt::format(R"(
            <Object><CanvasScaler/><LayoutGroup spacing="{}"/>
              <Object each="n: 1..4" size="100"><Image solid="true"/><Object size="80"><Image sprite="Kit/Gift"/></Object></Object>
            </Object>)",
                                        spacing));
        RunFrames();
        const std::size_t calls = running->BuildDrawList().Batches().size();
        // Without this the first row would still be in the scene and be counted in the next call.
        root->DestroyNow();
        return calls;
    };
    // With gaps, the four backgrounds share one call and the four pictures another. At -50 each
    // cell lies over part of the picture before it, so nothing can be shared: 4 * 2 = 8.
    EXPECT_EQ(callsFor("60"), 2u);
    EXPECT_EQ(callsFor("-50"), 8u);
}

TEST_F(Drawing, TheCanvasKeepsTheDesignsWidthOrHeight) {
    const Object* root = Make(R"(<Object><CanvasScaler/><Object name="Corner" anchor="top-right"/></Object>)");
    // 900 by 1200 is wider than the design, so the height stays 1920 and the width becomes 1920 *
    // 900 / 1200 = 1440. 540 by 1260 is taller, so the width stays 1080 and the height becomes
    // 2520.
    for (const auto& [window, canvas] :
         {std::pair{IVec2(540, 960), Vec2(1080, 1920)}, {{900, 1200}, {1440, 1920}}, {{540, 1260}, {1080, 2520}}}) {
        running->SetScreenSize(window);
        RunFrames();
        EXPECT_EQ(root->Size(), canvas);
        EXPECT_LT(glm::distance(Camera::WorldToScreen(root->Find("Corner")->Position()), Vec2(window)), 0.01f);
    }
}

TEST_F(Drawing, NestedLayoutsSettleWithinAFrame) {
    const Object* list = Make(R"(
        <Object size="300 0" pivot="top"><LayoutGroup flow="column" spacing="10" padding="5" fitHeight="true"/>
          <Object name="Grid" size="290 0"><LayoutGroup wrap="2" spacing="10" align="0 1" fitHeight="true"/>
            <Object name="Cell{n}" each="n: 1..3" size="100 40"/>
          </Object>
          <Object name="Last" size="100 20"/>
        </Object>)");
    RunFrames();
    // Three cells make two rows, so the grid is 40 + 10 + 40 = 90 high and the list 5 + 90 + 10 +
    // 20 + 5 = 130. The outer size is right only if the inner one is settled first.
    EXPECT_EQ(list->Size().y, 130);
    EXPECT_EQ(list->Find("Cell3")->Position(), Vec2(-95, -75));

    list->Find("Cell1")->Destroy();
    RunFrames();
    // With one row left, the middle of Last is 5 + 40 + 10 + 10 = 65 below the top.
    EXPECT_EQ(list->Find("Last")->Position(), Vec2(0, -65));
}

}  // namespace
}  // namespace engine
