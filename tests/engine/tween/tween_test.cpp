/*
 * Runs tweens on one object in simulated time and reads the outcome from the object's position and
 * from a string to which the callbacks append words. Comparing that string checks which callbacks
 * ran, how often and in what order. The last test needs no engine and samples the easing curves
 * directly.
 */
#include "engine/tween/tween.h"

#include "support/engine_fixture.h"

namespace engine {
namespace {

class Tweens : public support::EngineFixture {
protected:
    Action Say(std::string word) {
        return [this, word] { said += word + " "; };
    }
    float X() const { return object->LocalPosition().x; }

    Ref<Object> object = Object::Create("Target");
    std::string said;
};

TEST_F(Tweens, StartAtTheNextUpdateFromTheValueThatIsThereThen) {
    tween::LocalMoveX(object, 20, 1).SetEase(Ease::Linear).OnStart(object, Say("start")).OnComplete(object, [&] {
        // A tween of no length made inside a completion callback still waits for the next update,
        // so "second" is missing until one more round of frames has run.
        tween::LocalMoveX(object, 0, 0).OnStart(object, Say("second"));
    });
    // The object moves after the tween was made, so halfway lies between 10 and 20, at 15; a start
    // value taken at creation would give 10. Hiding the object does not stop the tween.
    object->SetLocalPosition({10, 0});
    object->SetActive(false);
    EXPECT_EQ(said, "");
    RunFor(0.5f);
    EXPECT_NEAR(X(), 15, 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(said, "start ");
    RunFrames();
    EXPECT_EQ(said, "start second ");
}

TEST_F(Tweens, KillingSkipsCompletionAndADeadTargetOrOwnerSilencesAll) {
    const auto watched = [&](Object* target, Owner owner) {
        return tween::Scale(target, 2, 1).OnComplete(owner, Say("complete")).OnKill(owner, Say("kill"));
    };
    watched(object, Unowned());
    tween::KillAll(object);
    watched(object, Unowned()).Complete();
    // The first tween is killed and reports only "kill"; the second is completed and reports
    // "complete" and then "kill". The exchange empties the string for the checks below.
    EXPECT_EQ(std::exchange(said, ""), "kill complete kill ");

    Object* doomed = Object::Create("Doomed");
    watched(doomed, Unowned());
    // Here the animated object lives on and only the owner of the callbacks dies, which must
    // silence them as well.
    watched(object, doomed);
    // Destroys the target from inside its own tween's callback, while the tweens are being
    // updated.
    tween::Scale(doomed, 2, 1).OnStart(doomed, [doomed] { doomed->DestroyNow(); });
    RunFor(2);
    EXPECT_EQ(said, "");
}

TEST_F(Tweens, LoopsEndWhereTheirKindSays) {
    // Four legs of 5 each: Restart ends at 5, Yoyo goes 5, 0, 5, 0, and Incremental adds up to 20.
    // With the delay this takes 0.2 + 4 * 0.1 = 0.6 seconds, well within the second that runs.
    for (const auto& [type, end] :
         {std::pair{LoopType::Restart, 5.0f}, {LoopType::Yoyo, 0.0f}, {LoopType::Incremental, 20.0f}}) {
        object->SetLocalPosition({});
        said.clear();
        tween::LocalMoveX(object, 5, 0.1f).SetDelay(0.2f).SetLoops(4, type).OnStepComplete(object, Say("leg"));
        RunFor(1);
        EXPECT_EQ(X(), end);
        EXPECT_EQ(said, "leg leg leg leg ");
    }
}

TEST_F(Tweens, ASequencePlaysItsMembersInOrderAndLoops) {
    Sequence(object)
        .Append(tween::LocalMoveX(object, 10, 0.3f))
        .Join(tween::LocalMoveY(object, -4, 0.1f).From())
        .AppendCallback([&] { said += fmt::format("{} ", X()); })
        .AppendInterval(0.1f)
        .Append(tween::LocalMoveX(object, 30, 0.2f))
        .AppendCallback([&] { said += fmt::format("{} ", X()); })
        .Insert(0, Sequence(object).AppendCallback(Say("first")))
        .SetLoops(2)
        .OnComplete(object, Say("done"));
    // From() swaps the ends: y jumps to -4 at once, before any update, and travels back to the 0
    // it had.
    EXPECT_EQ(object->LocalPosition().y, -4);
    RunFor(2);
    EXPECT_EQ(said, "first 10 30 first 10 30 done ");
    EXPECT_EQ(object->LocalPosition(), Vec2(30, 0));
}

TEST_F(Tweens, APathKeepsAnEvenSpeedAndSwingsComeToRest) {
    tween::Path(object, {{1, 0}, {1, 3}}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // The path is 1 + 3 = 4 units long, so half the time covers 2: one to the corner and one
    // upwards. Equal time per segment would only have reached the corner.
    EXPECT_LT(glm::distance(object->Position(), Vec2(1, 1)), 1e-3f);
    RunFor(0.6f);

    tween::ShakePosition(object, Vec2(5), 0.3f, 30);
    tween::PunchRotation(object, 20, 0.3f);
    RunFor(0.1f);
    EXPECT_NE(object->Position(), Vec2(1, 3));
    RunFor(0.3f);
    EXPECT_EQ(object->Position(), Vec2(1, 3));
    EXPECT_EQ(object->LocalAngle(), 0);
}

TEST(Easing, NoCurveJumps) {
    for (const auto& [name, ease] : EnumNames(Ease{})) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05f) << name << " at " << i;
        }
    }
}

}  // namespace
}  // namespace engine
