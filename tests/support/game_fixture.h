// The whole game without a window, in a data folder of its own, started as far as the home screen. A logged error that
// the test did not allow fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "playtest/session.h"
#include "playtest/view.h"
#include "support/temporary_folder.h"

namespace support {

class GameFixture : public testing::Test {
protected:
    // 08:00 UTC on Friday 15 January 2027.
    static constexpr std::int64_t StartTime = 1'800'000'000;

    // Runs before the game's first frame, once: the place to store preferences or to mount other tables.
    virtual void BeforeFirstStart() {}
    // The same for every run, for what does not outlast one.
    virtual void BeforeEveryStart() {}

    // Otherwise the player has seen the opening, and the story waits for its first star.
    virtual bool IsNewPlayer() const { return false; }

    // Seconds east of UTC at that instant.
    virtual int ZoneOffset(std::int64_t /*unixSeconds*/) const { return 0; }

    void SetUp() override {
        if (!IsNewPlayer()) framework::EncryptedPrefs::SetInt("PlotIndex", 1);
        BeforeFirstStart();
        ReachHome();
    }
    // Also brings out an error that was logged after the last frame.
    void TearDown() override { Quit(); }

    // ---- Runs
    void Quit() { session.Quit(); }
    // Starts again on the same folder. Without a Quit before it, the last run ends as in a crash.
    void Launch() {
        session.Restart();
        ReachHome();
    }
    void Restart() {
        Quit();
        Launch();
    }
    const std::filesystem::path& Home() const { return folder.Path(); }

    // ---- Time
    void Frames(int count) { Wait(static_cast<float>(count) * playtest::Session::FrameTime); }
    void Wait(float seconds) { session.Wait(seconds); }
    void Until(std::string_view screen) { session.Until(screen); }
    // Moves the wall clock without running a frame.
    void MoveClock(std::int64_t seconds) { session.MoveClock(static_cast<double>(seconds)); }

    // ---- Input, through the real hit test
    void Tap(std::string_view control) { session.Tap(control); }
    void Press(engine::Key key) { session.Hit(key); }
    // Sits through the open video, until its reward has been paid.
    void WatchVideo() {
        ASSERT_TRUE(IsOpen("Desktop/VideoClip"));
        ASSERT_TRUE(session.WaitFor([] { return !IsOpen("Desktop/VideoClip"); }, 60));
        Frames(2);
    }

    // ---- What the player sees
    static bool IsOpen(std::string_view screen) { return playtest::IsOpen(screen); }
    static bool Shows(std::string_view text) { return playtest::IsTextVisible(text); }
    static bool ShowsKey(std::string_view key) { return Shows(framework::LocalizedUtil::T(key)); }

    // ---- The log of all runs so far
    void AllowError(std::string text) { session.Allow(std::move(text)); }
    bool Logged(std::string_view text) const {
        return std::ranges::any_of(session.LogLines(),
                                   [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    TemporaryFolder folder;
    playtest::Session session{{.home = folder.Path(),
                               .unixMillis = StartTime * 1000,
                               .zoneOffset = [this](std::int64_t time) { return ZoneOffset(time); }}};

private:
    void ReachHome() {
        BeforeEveryStart();
        Until("UI/LoadingDialog");
        ASSERT_TRUE(session.WaitFor([] { return !IsOpen("UI/LoadingDialog"); }, 60));
        Frames(2);
    }
};

}  // namespace support
