/*
 * Sends real HTTP requests to a local server and checks the order of the answers, the time limits
 * and how the clock service uses what it receives. Callbacks add lines to one shared list, so a
 * single comparison covers content and order. Time limits count frame time, which the tests
 * advance by hand, while the network runs in real time.
 */
#include "framework/resources/http_manager.h"

#include <future>

#include "framework/common/time_service.h"
#include "framework/common/time_util.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace framework {
namespace {

class HttpManagerTest : public support::EngineFixture {
protected:
    // The frame clock stands still meanwhile, so nothing times out.
    void AwaitAnswers() {
        do {
            running->RunFrame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (!running->Web().IsIdle());
    }

    // The name is captured by value because the answer arrives after this call has returned.
    HttpManager::OnHttpResponse Note(std::string name) {
        return [this, name](const WebResponse& response) {
            calls.push_back(name + ": " + (response.Succeeded() ? response.body : response.error));
        };
    }

    httplib::Server server;
    std::vector<std::string> calls;
};

TEST_F(HttpManagerTest, AnswersInStartOrderAndReportsProgressOnceMoreAfterwards) {
    server.Post("/", [](const auto& in, auto& out) { out.body = in.get_param_value("cat"); });
    const support::Listening site(server);
    // Progress is noted only once an answer is in the list, so the one expected line is the report
    // that follows the post's answer.
    HttpManager::SimplePost(site.Url("/"), {{"cat", "猫 & co"}}, Note("post"), [this](float progress) {
        if (!calls.empty()) calls.push_back(fmt::format("progress {}", progress));
    });
    HttpManager::SimpleGet(site.Url("/missing"), Note("get"));
    // Both have ended by the next frame, which is also the one in which their time runs out.
    while (!running->Web().IsIdle()) running->Web().Poll();
    // The whole limit passes in this single frame, yet requests that have ended are answered, not
    // timed out.
    running->RunFrame(HttpManager::DEFAUT_TIMEOUT);
    RunFrames(2);
    EXPECT_THAT(calls, testing::ElementsAre("post: 猫 & co", "progress 1", "get: 404 Not Found"));
}

TEST_F(HttpManagerTest, OnlyARequestWithALimitTimesOutAndItsLateAnswerIsDropped) {
    std::promise<void> release;
    // Both requests wait on the same promise, which needs a shared future; it also keeps the
    // handler copyable.
    server.Get("/", [held = release.get_future().share()](const auto&, auto& out) {
        held.wait();
        out.body = "late";
    });
    const support::Listening site(server);
    HttpManager::SimpleGet(site.Url("/"), Note("limited"));
    HttpManager::Get(site.Url("/"), Note("patient"), {}, HttpManager::NoTimeOut);
    // Just short of the default limit neither request has been answered; the next 60 seconds pass
    // it.
    RunFor(19.9f);
    EXPECT_THAT(calls, testing::IsEmpty());
    RunFor(60);
    release.set_value();
    AwaitAnswers();
    EXPECT_THAT(calls, testing::ElementsAre("limited: TimeOut", "patient: late"));
}

TEST_F(HttpManagerTest, TheClockServiceFollowsItsServerAndFallsBackToTheDevice) {
    // Atomic because the server's thread reads it while the test changes it.
    std::atomic<const char*> answer = "0=1800000090999\n";
    server.Get("/cgi-bin/gts/time5a.pr", [&](const auto&, auto& out) { out.body = answer.load(); });
    const support::Listening site(server);
    TimeService clock(site.Url());
    clock.Load();
    AwaitAnswers();
    // The answer counts milliseconds and is cut to whole seconds: 1800000090999 gives 1800000090,
    // 90 ahead of the device.
    EXPECT_EQ(clock.Timestamp(), TimeUtil::Timestamp() + 90);

    answer = "x";
    // Coming back from a pause makes the clock ask again. An answer it cannot read drops the
    // earlier offset of 90 seconds.
    running->SetPaused(true);
    running->SetPaused(false);
    AwaitAnswers();
    EXPECT_EQ(clock.Timestamp(), TimeUtil::Timestamp());
}

}  // namespace
}  // namespace framework
