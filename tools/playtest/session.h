// The real game without a window, driven through its real input, as fast as it will go.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/system/engine.h"
#include "playtest/temporary_folder.h"

namespace playtest {

using engine::Vec2;

// The game did not do what was expected, or logged an error.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    // The data folder; empty takes a temporary one.
    std::filesystem::path home;
    std::uint64_t seed = 1;
    std::int64_t unixMillis = engine::SystemUnixMillis();
    std::function<int(std::int64_t)> zoneOffset = engine::SystemZoneOffset;
    engine::IVec2 size{engine::DesignSize};
    // Draws every frame as the window would, only where it changed, and fails a shot whose kept frame differs from
    // the scene drawn whole.
    bool checksRedraw = false;
    // Is given each frame to run, so that a benchmark can time it or draw it.
    std::function<void(const engine::Action& runFrame)> aroundFrame = [](const engine::Action& runFrame) {
        runFrame();
    };
};

// Positions are design pixels from the top left. Whatever runs frames throws Failure once an error has been logged.
class Session {
public:
    static constexpr float FrameTime = 1.0f / 60;

    // The engine runs from here on, so that preferences can be set; the game starts with the first frame.
    explicit Session(SessionOptions options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // Like a killed process, it sends no notification.
    ~Session();

    bool HasStarted() const { return started; }
    // Before the game starts: puts a value, written in JSON, into the desktop host's settings.
    void Configure(std::string_view key, std::string_view json);
    const SessionOptions& Options() const { return options; }
    // Lets errors that hold the text pass.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    // Every line so far.
    const std::vector<std::string>& LogLines() const { return lines; }
    void ForgetLog() { lines = std::vector<std::string>(); }

    // It may throw, to break off whatever is running the frames.
    void AfterEachFrame(std::function<void()> watch) { afterFrame = std::move(watch); }

    void RunFrame();
    void Wait(float seconds);
    // False when the time ran out first.
    bool WaitFor(const std::function<bool()>& condition, float seconds);
    void Until(std::string_view screen);
    void MoveClock(double seconds) { clockMillis += seconds * 1000; }

    // Gives a control that is still sliding in a moment to arrive. "Row/Buy" is a "Buy" somewhere under a "Row".
    void Tap(std::string_view control) { Tap(Reach(control)); }
    void Tap(Vec2 at) { Hold(at, 0); }
    void Hold(std::string_view control, float seconds) { Hold(Reach(control), seconds); }
    void Hold(Vec2 at, float seconds);
    // Picks the control up before it looks for the place, which may be shown only once something is held.
    void Drag(std::string_view control, std::string_view place);
    void Drag(Vec2 from, Vec2 to);
    // Keeps the pointer down, so that what a held finger shows can be looked at, until Release.
    void Press(std::string_view control) { Press(Reach(control)); }
    void Press(Vec2 at);
    void Release();
    void Hit(engine::Key key);
    void Type(std::string text);

    void SetPaused(bool paused);
    void Quit();
    // Starts the game again on the same data folder; call Quit first unless it is to be a crash.
    void Restart();
    void Shot(const std::filesystem::path& file);

private:
    class LazyWindow;

    void StartEngine();
    void StartGame();
    // Where a tap reaches the control once it has stopped moving.
    Vec2 Reach(std::string_view control);
    // What `find` gives once it has stopped moving, waiting a little for it; nothing if it finds nothing.
    std::optional<Vec2> WhenStill(const std::function<std::optional<Vec2>()>& find);
    void SendPointer(engine::InputEvent::Kind kind, Vec2 at);
    void MovePointer(Vec2 from, Vec2 to);
    void CheckLog();

    std::optional<TemporaryFolder> ownHome;
    SessionOptions options;
    double clockMillis, pausedAtMillis = 0;
    float missedSeconds = 0;
    bool started = false;
    std::vector<std::string> allowed, errors, lines;
    std::function<void()> afterFrame;
    std::optional<Vec2> pressedAt;
    engine::Log::Sink outerSink;
    std::unique_ptr<LazyWindow> window;
    std::optional<engine::Engine> running;
};

}  // namespace playtest
