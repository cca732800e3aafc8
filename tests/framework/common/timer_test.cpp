/*
 * Tests delayed calls, loops, the queue of pop-ups and small helpers for labels, flights and
 * lists. Callbacks append words to a string, and simulated time moves on in chosen steps, so each
 * check shows what had been called by that moment. Callbacks that throw are part of the tests: the
 * timers have to carry on, and the test then names the error it expected.
 */
#include "framework/common/timer.h"

#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/common/utils.h"
#include "support/stage_fixture.h"

namespace framework {
namespace {

class TimerTest : public support::StageFixture {
protected:
    Action Note(std::string word) {
        return [this, word] { calls += word + " "; };
    }

    std::string calls;
};

TEST_F(TimerTest, WithoutAPositiveTimeScheduleCallsAtOnceAndLoopNever) {
    // No time has passed at the first check, so "now" must come from within the call itself.
    Timer::Schedule(Note("now"), 0);
    Timer::LoopTask(Note("loop"), 0);
    EXPECT_EQ(calls, "now ");
    RunFor(1);
    EXPECT_EQ(calls, "now ");
}

TEST_F(TimerTest, ADelayFollowsItsClockAndEndsWithItsTarget) {
    Object* screen = Place("<Object><Text/></Object>");
    // The target is a component, which goes with its object. This call runs on real time, so only
    // the lost target can stop it; the "game" call is held back by the time scale of 0.
    Timer::Schedule(Note("orphan"), 0.5f, screen->Get<Text>(), true);
    Timer::Schedule(Note("game"), 0.5f);
    Timer::Schedule(Note("real"), 0.5f, nullptr, true);
    screen->Destroy();
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(calls, "real ");
}

TEST_F(TimerTest, AHiddenObjectStillGoesAtItsTime) {
    const Ref<Object> banner = Place(R"(<Object><AutoDestroy delay="0.5"/></Object>)");
    RunFrames();
    // Hiding the object after it has started must not stop its countdown. The reference turns
    // false once the object is gone.
    banner->SetActive(false);
    RunFor(1);
    EXPECT_FALSE(banner);
}

TEST_F(TimerTest, ALoopOutlivesAFailureAndDoesNotCatchUp) {
    int ticks = 0;
    const RoutineHandle loop =
        Timer::LoopTask([&] { throw std::runtime_error(fmt::format("tick {}", ++ticks)); }, 1, true);
    // One frame of ten seconds gives a single tick, not ten. The second follows about a second
    // later, although each tick throws, and after the stop there are no more.
    running->RunFrame(10);
    RunFor(1.1f);
    Timer::StopByThis(loop);
    RunFor(2);
    EXPECT_EQ(ticks, 2);
    ExpectError("tick");
}

TEST_F(TimerTest, PopUpsTakeTurnsAfterTheFirstCallersWait) {
    ModMenu::Ins()->Cover({"UI/AlphaBg"});
    Timer::WaitDialog(Note("plain"), 1);
    // Only the first caller's second is waited for; the two calls with 5 join the queue behind it.
    // This one opens a pop-up, which holds up "last" until Back closes it.
    Timer::WaitDialog([] { ModMenu::Ins()->Overlay({"UI/AlphaBg"}); }, 5);
    Timer::WaitDialog(Note("last"), 5);
    RunFor(0.9f);
    EXPECT_EQ(calls, "");
    RunFor(0.2f);
    EXPECT_TRUE(Timer::IsDialogShow());
    RunFor(3);
    EXPECT_EQ(calls, "plain ");
    ModMenu::Ins()->Back();
    RunFor(0.55f);
    EXPECT_EQ(calls, "plain last ");
}

TEST_F(TimerTest, TheQueueSurvivesAFailingPopUpAndAnEmptyStack) {
    Timer::WaitDialog([this] {
        // Called while the queue is at work, so it joins the queue and runs within two frames
        // instead of waiting 5 seconds. The exception that follows must not take it along.
        Timer::WaitDialog(Note("queued"), 5);
        throw std::runtime_error("broken pop-up");
    });
    RunFrames(2);
    EXPECT_EQ(calls, "queued ");
    ExpectError("broken pop-up");

    // The queue is empty again, so this call waits its full ten seconds; after nine it must still
    // be silent.
    Timer::WaitDialog(Note("later"), 10);
    RunFor(9);
    EXPECT_EQ(calls, "queued ") << "a second runner was left over";
}

using UtilsTest = support::StageFixture;

TEST_F(UtilsTest, ACountStartsFromWhatTheLabelShowsAndEndsExactly) {
    Text* label = Place(R"(<Object><Text text="5000"/></Object>)")->Get<Text>();
    Utils::GradientNumber(label, Utils::ShownNumber, 0, 1);
    RunFrames(2);
    // Two frames into a count of one second, the label is just below the 5000 it showed.
    EXPECT_THAT(ParseInt(label->GetText()), testing::Optional(testing::AllOf(testing::Gt(4000), testing::Lt(5000))));
    // The new count takes over from the one still running; the wait outlasts both, so a leftover
    // would overwrite the label. The target cannot be held by a float, whose nearest value is
    // 123456792, so the end has to be set exactly.
    Utils::GradientNumber(label, 0, 123456789, 0.2f, [](int n) { return fmt::format("x{}", n); });
    RunFor(1.1f);
    EXPECT_EQ(label->GetText(), "x123456789");
}

TEST_F(UtilsTest, AFlightLastsLongerAtAHigherSpeedAndEndsAtItsTarget) {
    const Ref<Object> item = Object::Create("Coin");
    Timer::RunRoutine(Utils::MoveToTarget(item, {4, 8}, 2));
    // The way is about 8.9 units long, yet the flight ends between 0.78 and 0.88 seconds, so the 2
    // is not a speed in units per second. The object is destroyed on arrival.
    RunFor(0.78f);
    EXPECT_LT(glm::distance(item->Position(), Vec2(4, 8)), 1);
    RunFor(0.1f);
    EXPECT_FALSE(item);
}

TEST(Utils, AListWithAnEmptyPartIsRefused) {
    EXPECT_THAT(Utils::Str2Arr("1,2,3", ParseInt), testing::ElementsAre(1, 2, 3));
    EXPECT_THROW(Utils::Str2Arr("1,,3", ParseInt), std::invalid_argument);
    // An empty string counts as a list with one empty part, not as an empty list.
    EXPECT_THROW(Utils::Str2Arr("", ParseInt), std::invalid_argument);
}

}  // namespace
}  // namespace framework
