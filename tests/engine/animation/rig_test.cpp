/*
 * Poses a two-bone doll and checks where its hand ends up, what is drawn and what can be hit. The
 * rig, its pictures and its template are mounted as text, so the expected numbers follow from the
 * definitions below. Clips add offsets to the resting pose, and a child bone inherits what happens
 * to its parent. CrossFade with a duration of 0 takes effect at once; otherwise frames have to
 * run. Positions are in world units, 100 rig pixels each.
 */
#include "engine/animation/rig.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_walk.h"
#include "engine/render/sprite_renderer.h"
#include "engine/system/engine.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float Tolerance = 1e-3f;

// Both sprites are 20 pixels square about their pivots, side by side on one page.
constexpr auto SpriteIndex =
    "Doll/red_open\tDoll\t40\t20\t0\t0\t20\t20\t-10\t-10\t20\t20\t-10\t-10\t20\t20\t0\t0\t0\t0\n"
    "Doll/red_shut\tDoll\t40\t20\t20\t0\t20\t20\t-10\t-10\t20\t20\t-10\t-10\t20\t20\t0\t0\t0\t0\n";

// The hand rests 100 pixels from the arm, which is (1, 0) in world units. Its part is listed first
// and so is drawn beneath the arm unless a pose changes the depth.
constexpr auto Doll = R"(<Rig>
  <Bone name="arm"><Bone name="hand" x="100" frames="open shut"/></Bone>
  <Part bone="hand" sprite="Doll/{skin}_{frame}"/>
  <Part bone="arm" sprite="Doll/{skin}_open"/>
  <Motion name="bob"><Keys bone="arm" period="2" y="0.5:0 1.5:100"/></Motion>
  <Clip name="rest"/>
  <Clip name="reach"><Pose bone="hand" x="200" frame="shut" depth="1"/></Clip>
  <Clip name="raise"><Pose bone="arm" angle="90"/></Clip>
  <Clip name="hide"><Pose bone="arm" fade="1"/></Clip>
  <Clip name="dance">
    <Use motion="bob" speed="2" weight="3"/>
    <Wave bone="arm hand" period="1" lag="0.25" x="50"/>
  </Clip>
</Rig>)";

class RigTest : public testing::Test {
protected:
    RigTest() {
        Assets::Mount({{"pictures/index.tsv", SpriteIndex}, {"rigs/doll.xml", Doll}, {"templates/Doll.xml", R"(
            <Object>
              <Rig rig="doll" skin="red" clip="rest"/>
              <Object name="Grip"><RigAnchor bone="hand"/></Object>
            </Object>)"}});
        rig = Instantiate("Doll")->Get<Rig>();
    }

    void Play(float seconds) {
        constexpr float Step = 0.05f;
        // Rounding keeps the number of frames exact where seconds / Step falls just short of a
        // whole number, as cutting off would lose a frame.
        for (long frames = std::lround(seconds / Step); frames > 0; --frames) engine.RunFrame(Step);
    }
    Vec2 Hand() const { return rig->BoneMatrix(*rig->Definition().FindBone("hand")).origin; }
    std::vector<Vertex> Drawn() {
        // Both sprites share a page and so land in one batch, which makes the first batch the
        // whole doll. A fully faded doll has no batch at all.
        const auto batches = engine.BuildDrawList().Batches();
        return batches.empty() ? std::vector<Vertex>() : batches.front().vertices;
    }

    // As a member, the engine exists before the constructor's body mounts files and creates the
    // doll, and it outlives the Ref.
    Engine engine{EngineSetup{}};
    Ref<Rig> rig;
};

TEST_F(RigTest, MotionsAddUpAndLoopEachWithItsOwnTiming) {
    rig->CrossFade("dance", 0);
    // One round, in quarters of a second, and the start of the next.
    for (const Vec2 expected : {Vec2(0.5, 1.5), Vec2(1.5, 0), Vec2(1.5, 1.5), Vec2(0.5, 3), Vec2(0.5, 1.5)}) {
        EXPECT_NEAR(Hand().x, expected.x, Tolerance);
        EXPECT_NEAR(Hand().y, expected.y, Tolerance);
        Play(0.25f);
    }
}

TEST_F(RigTest, AFadeThatInterruptsAnotherDoesNotJump) {
    rig->CrossFade("reach", 1);
    Play(0.5f);
    // The pose adds 200 to the resting 100, so half of the fade leads from 1 to 2 on the way to 3.
    EXPECT_NEAR(Hand().x, 2, Tolerance);

    rig->CrossFade("raise", 1);
    // The new fade starts from the mixed pose on show, not from either clip.
    EXPECT_NEAR(Hand().x, 2, Tolerance);
    Play(1);
    EXPECT_NEAR(Hand().x, 0, Tolerance);
    EXPECT_NEAR(Hand().y, 1, Tolerance);

    EXPECT_THROW(rig->CrossFade("fly", 1), ContentError);
    // An unknown clip throws and leaves the current one in place.
    EXPECT_EQ(rig->Clip(), "raise");
}

TEST_F(RigTest, FrameDepthAndFadeDecideWhatIsDrawnAndHit) {
    // The shut hand fills the right half of the page, so its texture coordinates tell it from the
    // open one.
    const auto showsShutHand = [](const Vertex& vertex) { return vertex.uv.x > 0.5f; };
    EXPECT_EQ(std::ranges::count_if(Drawn(), showsShutHand), 0);
    // Vertices come in drawing order: the hand at 1 before the arm at 0.
    EXPECT_GT(Drawn().front().position.x, Drawn().back().position.x);
    EXPECT_TRUE(rig->Contains({1, 0}));

    rig->CrossFade("reach", 0);
    EXPECT_GT(std::ranges::count_if(Drawn(), showsShutHand), 0);
    // Depth 1 moves the hand behind the arm in the list, so it is drawn on top.
    EXPECT_LT(Drawn().front().position.x, Drawn().back().position.x);
    EXPECT_FALSE(rig->Contains({1, 0}));
    EXPECT_TRUE(rig->Contains({3, 0}));

    rig->CrossFade("hide", 0);
    // Only the arm is faded, but the hand hangs from it and vanishes too. What is not drawn cannot
    // be hit.
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(rig->Contains({1, 0}));
}

TEST_F(RigTest, WhatAnAnchorHoldsFollowsItsBoneInAMirroredRig) {
    Object::Create("Glove", rig->GetObject()->Find("Grip"))->Add<SpriteRenderer>();
    rig->GetObject()->SetLocalScale({-2, 2});
    rig->CrossFade("raise", 0);

    const auto items = SceneWalk::Visible();
    ASSERT_EQ(items.size(), 2u);
    // Taking the rig's own transform out cancels the scale and the mirroring. What remains is the
    // glove in rig space: at the raised hand, with its x axis turned to point up.
    const Matrix glove = items[0].state.toWindow.Inverse() * items[1].state.toWindow;
    EXPECT_LT(glm::distance(glove.origin, Vec2(0, 1)), Tolerance);
    EXPECT_LT(glm::distance(glove.x, Vec2(0, 1)), Tolerance);
}

TEST_F(RigTest, MistakesAreReportedWithFileAndLine) {
    for (const auto* mistake : {
             R"(<Bone name="a"/>)",
             R"(<Part bone="b" sprite="Doll/red_open"/>)",
             R"(<Part bone="a" bendsTo="b" sprite="Doll/red_open"/>)",
             R"(<Part bone="a" sprite="Doll/{skin}_lost"/>)",
             R"(<Clip name="c"><Use motion="m"/></Clip>)",
             R"(<Clip name="c"><Pose bone="a" angel="1"/></Clip>)",
             R"(<Clip name="c"><Pose bone="a" frame="f"/></Clip>)",
             R"(<Clip name="c"><Wave bone="a" period="0" x="1"/></Clip>)",
             R"(<Clip name="c"><Keys bone="a" x="0.5:1 0.2:0"/></Clip>)",
             R"(<Clip name="c"><Keys bone="a" x="0:1 1:0"/></Clip>)",
         }) {
        const std::string xml = std::string("<Rig>\n<Bone name=\"a\"/>\n") + mistake + "\n</Rig>";
        // GetSkin is part of the check because a sprite name with {skin} can be looked up only
        // once the skin is known.
        EXPECT_THAT([&] { RigDefinition::Parse("bad.xml", xml).GetSkin("red"); },
                    ThrowsMessage<ContentError>(HasSubstr("bad.xml:3: ")))
            << mistake;
    }
}

TEST_F(RigTest, EveryCatHasAllItsPictures) {
    // The cat is not among the mounted texts, so this reads the game's own rig. A missing picture
    // would throw.
    for (const auto* id : {"102", "103", "104", "108"}) EXPECT_NO_THROW(RigDefinition::Get("cat").GetSkin(id)) << id;
}

}  // namespace
}  // namespace engine
