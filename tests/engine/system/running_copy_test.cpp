/*
 * Tests how a second start calls the copy that already runs for the same folder and what reply it
 * gets. The running side has to poll TakeCall for a call to be answered, so the tests call from
 * another thread while they poll on their own.
 */
#include "engine/system/running_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "support/temporary_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Reply = RunningCopy::Reply;

// Calls from another thread, as the second process would, and looks for the call as the running window does.
Reply CallAndAnswer(RunningCopy& running, const std::filesystem::path& folder) {
    auto reply = std::async(std::launch::async, [&] { return RunningCopy::Call(folder, 0ms); });
    for (auto giveUp = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < giveUp;) {
        // A reply that comes before any call was seen, such as NobodyThere, ends the polling early
        // instead of using up the five seconds.
        if (reply.wait_for(10ms) == std::future_status::ready) break;
        if (running.TakeCall()) return reply.get();
    }
    return reply.get();
}

TEST(RunningCopy, ALaterStartReachesOnlyTheCopyThatHoldsItsFolderByAnyName) {
    const support::TemporaryFolder home, other;
    // The same folder under a second name, which must lead to the same running copy.
    std::filesystem::create_symlink(home.Path(), other / "same");
    EXPECT_EQ(RunningCopy::Call(home.Path(), 0ms), Reply::NobodyThere);
    EXPECT_EQ(RunningCopy::Call(home / "missing", 0ms), Reply::NobodyThere);

    RunningCopy running(home.Path());
    EXPECT_FALSE(running.TakeCall());
    EXPECT_EQ(CallAndAnswer(running, home.Path()), Reply::CameForward);
    EXPECT_EQ(CallAndAnswer(running, other / "same"), Reply::CameForward);
    // Both calls were taken while they were answered, so none is left over.
    EXPECT_FALSE(running.TakeCall());
    EXPECT_EQ(RunningCopy::Call(other.Path(), 0ms), Reply::NobodyThere);
}

TEST(RunningCopy, ACopyThatIsStillStartingIsCalledAgainAndOneThatNeverLooksIsTold) {
    const support::TemporaryFolder home;
    // The call begins about 200 ms before there is a copy to hear it, and its two seconds of
    // patience must bridge that gap.
    auto reply = std::async(std::launch::async, [&] { return RunningCopy::Call(home.Path(), 2s); });
    std::this_thread::sleep_for(200ms);
    RunningCopy running(home.Path());
    while (reply.wait_for(10ms) != std::future_status::ready) std::ignore = running.TakeCall();
    EXPECT_EQ(reply.get(), Reply::CameForward);
    // Frozen: it listens, and never looks.
    EXPECT_EQ(RunningCopy::Call(home.Path(), 0ms), Reply::NoAnswer);
}

}  // namespace
}  // namespace engine
