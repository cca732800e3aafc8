/*
 * Runs an Animator over a small scene with two clips and samples the pose at exact times. Jump
 * plays once when triggered and hands on to Idle, which loops and is also what plays at the start.
 * Tracks move, fade, turn or switch child objects, while events call the Cue on the root, which
 * counts them and can run an action of the test's choice.
 */
#include "engine/animation/animator.h"

#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

struct Cue : Component {
    static void Describe(Type<Cue>& type) { type.Handler("OnCue", &Cue::OnCue); }
    void OnCue() {
        // Counting comes before the action, since an action may destroy this object.
        ++count;
        if (action) action();
    }

    int count = 0;
    Action action;
};

class AnimatorTest : public support::EngineFixture {
protected:
    AnimatorTest() {
        Types::Register<Cue>("Cue");
        root = Make(R"(
            <Object>
              <Cue/>
              <Animator>
                <Clip name="Jump" trigger="Up" next="Idle">
                  <Track target="#Head" ease="Linear" offset="0: 0, .5: 0 100 InQuad, 1: 0" alpha="0: 0, 1: 1"/>
                  <Track target="#Hat" active="0: true, .75: false"/>
                  <Event time="1" call="OnCue"/>
                </Clip>
                <Clip name="Idle" loop="true">
                  <Track target="#Head" ease="Linear" angle="0: 0, 1: 60"/>
                  <Event time="0" call="OnCue"/>
                </Clip>
              </Animator>
              <Object name="Head" at="5 10"><Image solid="true"/></Object>
              <Object name="Hat" active="false"/>
            </Object>)");
        animator = root->Get<Animator>();
        cue = root->Get<Cue>();
        head = root->Find("Head");
    }

    // These turn false when their objects are destroyed, which the tests use to see that the scene
    // is gone.
    Ref<Object> root, head;
    Ref<Animator> animator;
    Ref<Cue> cue;
};

TEST_F(AnimatorTest, LoopsItsDefaultClipWithAnEventEachTimeRound) {
    RunFor(2.5f);
    // Half way through the third round the angle is half of 60. The event at time 0 has fired at
    // 0, 1 and 2 seconds.
    EXPECT_NEAR(head->LocalAngle(), 30, 0.01f);
    EXPECT_EQ(cue->count, 3);
}

TEST_F(AnimatorTest, ATriggeredClipPlaysItsKeysAndHandsOn) {
    animator->SetTrigger("Up");
    // The first key of a clip applies at once, before any frame runs.
    EXPECT_TRUE(root->Find("Hat")->IsActive());
    RunFor(0.25f);
    // An ease named on a key shapes the way to that key. Half of the 0.5 seconds gives 0.5 * 0.5 *
    // 100 = 25, added to the resting height of 10.
    EXPECT_NEAR(head->LocalPosition().y, 35, 0.01f);
    EXPECT_NEAR(head->Get<Image>()->color.a, 0.25f, 0.001f);

    animator->Play("Jump");
    EXPECT_EQ(head->LocalPosition(), Vec2(5, 10));
    RunFor(1.1f);
    EXPECT_EQ(animator->State(), "Idle");
    EXPECT_EQ(head->LocalPosition(), Vec2(5, 10));
    EXPECT_FALSE(root->Find("Hat")->IsActive());
    // One call comes from the end of Jump and one from the start of Idle. The Jump that was
    // restarted never reached its event.
    EXPECT_EQ(cue->count, 2);
}

TEST_F(AnimatorTest, DisablingLeavesThePoseAndHidingStartsAfresh) {
    animator->Play("Jump");
    RunFor(0.25f);
    animator->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(head->LocalPosition().y, 35, 0.01f);
    animator->SetEnabled(true);
    RunFor(0.25f);
    // The second spent disabled does not count: the clip goes on from 0.25 to 0.5 seconds, where
    // the offset peaks at 100.
    EXPECT_NEAR(head->LocalPosition().y, 110, 0.01f);

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(animator->State(), "Idle");
    EXPECT_EQ(head->LocalPosition(), Vec2(5, 10));
}

TEST_F(AnimatorTest, AnEventMayRestartTheClipOrDestroyTheObject) {
    cue->action = [&] { animator->Play("Jump"); };
    animator->Play("Jump");
    RunFor(1.5f);
    // The event sits at the very end of Jump, so the restart it asks for must win over the move to
    // Idle.
    EXPECT_EQ(animator->State(), "Jump");

    cue->action = [&] { root->DestroyNow(); };
    RunFor(1);
    EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, MistakesAreReported) {
    animator->Play("Fly");
    ExpectError("no animation \"Fly\"");
    EXPECT_EQ(animator->State(), "Idle");
    // In turn: times out of order, a missing comma, an unknown ease and a key without a value.
    for (const char* keys : {"1: 0, 0: 1", "0: 1 1: 2", "0: 1 Wobbly", "0:"}) {
        EXPECT_THROW(ParseValue<Keyframes<float>>(keys), ContentError) << keys;
    }
}

}  // namespace
}  // namespace engine
