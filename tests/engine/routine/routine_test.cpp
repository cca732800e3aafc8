/*
 * Checks when routines run, wait and end. The small coroutines append to one string around their
 * waits, so it shows both what ran and in which order. They are started and stopped through the
 * owner component, and the fixture then runs frames or a stretch of time.
 */
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class Routines : public support::EngineFixture {
protected:
    // The strings are taken by value so that they live in the coroutine's own frame across the
    // wait; references to a caller's temporaries would dangle.
    Routine Say(std::string first, Wait wait, std::string second) {
        said += first;
        co_await wait;
        said += second;
    }

    Routine Nest() {
        co_await Say("a", Seconds(0.5f), "b");
        co_await Say("c", NextFrame(), "d");
    }

    Routine StopEverythingFromInside() {
        co_await NextFrame();
        owner->StopAllRoutines();
        // Started after the stop, so it is not among the stopped and gets to its end. The routine
        // running here goes on as far as the wait inside the next Say.
        owner->Start(Say("new ", NextFrame(), "done"));
        co_await Say("still ", NextFrame(), "never");
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }

    Routine After(Routine first) {
        co_await first;
        said += "after";
    }

    Ref<Component> owner = Object::Create("Owner")->Add<Component>();
    std::string said;
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndNest) {
    const RoutineHandle handle = owner->Start(Nest());
    EXPECT_EQ(said, "a");
    // The half second is over on the 30th frame. That one frame writes both b and c, since Nest
    // goes straight on into its second Say until that waits.
    RunFrames(29);
    EXPECT_EQ(said, "a");
    RunFrames();
    EXPECT_EQ(said, "abc");
    RunFrames();
    EXPECT_EQ(said, "abcd");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EachKindOfWaitHasItsPlaceAndItsClock) {
    owner->Start(Say("", EndOfFrame(), "end "));
    owner->Start(Say("", NextFrame(), "frame "));
    owner->Start(Say("", NextFixedStep(), "fixed "));
    RunFrames();
    // This is the reverse of the order they were started in, so it comes from each wait's place in
    // the frame.
    EXPECT_EQ(std::exchange(said, ""), "fixed frame end ");

    Time::SetScale(0);
    owner->Start(Say("", Seconds(0.1f), "game"));
    owner->Start(Say("", RealSeconds(0.1f), "real"));
    RunFor(1);
    EXPECT_EQ(said, "real");
}

TEST_F(Routines, OneThatStopsAllGoesOnToItsNextWait) {
    owner->Start(Say("", Seconds(0.1f), "stopped"));
    owner->Start(StopEverythingFromInside());
    RunFor(1);
    EXPECT_EQ(said, "new still done");
}

TEST_F(Routines, EndWhenTheirObjectIsHiddenOrDestroyed) {
    owner->Start(Say("", Seconds(0.1f), "hidden"));
    owner->GetObject()->SetActive(false);
    // On an inactive object not even the part before the first wait runs. Showing the object again
    // does not revive the routine that hiding it ended.
    owner->Start(Say("inactive", NextFrame(), ""));
    owner->GetObject()->SetActive(true);
    RunFor(1);
    owner->Start(Say("", Seconds(0.1f), "destroyed"));
    owner->GetObject()->Destroy();
    RunFor(1);
    EXPECT_EQ(said, "");
}

TEST_F(Routines, AnExceptionEndsTheCallerTooAndIsLogged) {
    // The exception passes through the co_await into After, so its last line is not reached, while
    // the other routine carries on.
    owner->Start(After(Fail()));
    owner->Start(Say("", NextFrame(), "others go on"));
    RunFrames(2);
    EXPECT_EQ(said, "others go on");
    ExpectError("routine failed");
}

}  // namespace
}  // namespace engine
