/*
 * Drives the engine one fixed frame at a time on a clock of its own. Actions put events into the
 * input queue and then go through RunFrame, which starts the game if needed, moves the clock, runs
 * the frame and turns collected log errors into Failure. Actions that take a name look it up in
 * the scene again after each frame until its point settles, and only then send the pointer there.
 * The log sink only collects lines, so errors surface at the next CheckLog and not inside the
 * engine.
 */
#include "playtest/session.h"

#include <fmt/ranges.h>

#include <thread>

#include "app/game.h"
#include "engine/net/web_client.h"
#include "engine/storage/files.h"
#include "engine/system/window.h"
#include "framework/json/json.h"
#include "playtest/view.h"

namespace playtest {

using namespace engine;

namespace {

// Seconds on the session's clock, not real ones: WaitFor turns 60 into 3600 frames and 3 into 180.
constexpr float UntilLimit = 60, ArrivalLimit = 3;
// Design pixels a frame: a bobbing control counts as still.
constexpr float StillSpeed = 2;
constexpr int DragSteps = 8;

}  // namespace

// Most runs take no picture, and so never pay for OpenGL.
class Session::LazyWindow : public Display {
public:
    explicit LazyWindow(bool checksRedraw) : isChecking(checksRedraw) {}

    bool ShowsFrames() const override { return isChecking; }
    void Present(const DrawList& list) override { Open().Present(list); }
    Bitmap Capture(const DrawList& list) override {
        Bitmap picture = Open().Capture(list);
        if (isChecking) Compare(list);
        return picture;
    }

private:
    Window& Open() {
        if (!window) window.emplace("Playtest", Window::Kind::Offscreen);
        return *window;
    }

    // A capture waits for every picture where the window may still show a draft, and leaves each at the copy that
    // stays; presenting once more shows whatever it sharpened, and a second capture is the whole drawing.
    void Compare(const DrawList& list) {
        // Capture has called Open by now, so the window can be used directly.
        window->Present(list);
        const Bitmap shown = window->Shown(list), whole = window->Capture(list);
        // Pictures of unequal size count as wholly different, and the loop's own size test then
        // keeps it from indexing past the smaller one.
        std::size_t differ = shown.size == whole.size ? 0 : whole.pixels.size();
        for (std::size_t i = 0; shown.size == whole.size && i < whole.pixels.size(); ++i)
            differ += shown.pixels[i] != whole.pixels[i];
        if (differ == 0) return;
        throw Failure(
            fmt::format("the frame drawn where it changed differs from the whole drawing in {} pixels", differ));
    }

    bool isChecking;
    std::optional<Window> window;
};

// The clock and the window are set from the member, since the parameter has been moved from; that
// needs `options` to stay declared before both.
Session::Session(SessionOptions sessionOptions)
    : options(std::move(sessionOptions)),
      clockMillis(static_cast<double>(options.unixMillis)),
      window(std::make_unique<LazyWindow>(options.checksRedraw)) {
    if (options.home.empty()) options.home = ownHome.emplace().Path();
    StartEngine();
    // The sink holds `this`, so it must not outlive the session. It is set after the first engine
    // is built, but stays in place when Restart builds another.
    outerSink = Log::SetSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
}

Session::~Session() {
    // The engine goes first, while the sink can still store what it logs on the way out. Nothing
    // checks those errors any more.
    running.reset();
    Log::SetSink(outerSink);
}

// The engine reads the time through `clockMillis`, so its clock moves only with RunFrame and
// MoveClock. It gets a bare pointer to the window, which is declared before `running` and
// therefore outlives it.
void Session::StartEngine() {
    running.emplace(EngineSetup{.dataFolder = options.home,
                                .seed = options.seed,
                                .unixMillis = [this] { return static_cast<std::int64_t>(clockMillis); },
                                .zoneOffset = options.zoneOffset,
                                .screenSize = options.size,
                                .display = window.get()});
}

void Session::StartGame() {
    if (!std::exchange(started, true)) app::StartGame(desktop::HostSetup::Within(options.home));
}

void Session::RunFrame() {
    StartGame();
    // Time passes even when the frame is then skipped; SetPaused relies on this to measure a
    // pause.
    clockMillis += FrameTime * 1000;
    if (running->IsPaused() || running->IsQuitRequested()) return;
    // A server answers in real time, and would otherwise be timed out in a blink.
    if (!running->Web().IsIdle()) std::this_thread::sleep_for(std::chrono::duration<float>(FrameTime));
    // The first frame after a pause also receives the time missed: after 120 paused frames it is
    // given 2 + 1/60 seconds, and the next one 1/60 again.
    options.aroundFrame([this] { running->RunFrame(FrameTime + std::exchange(missedSeconds, 0)); });
    // Quitting comes before the check, so errors logged while quitting fail this frame too.
    if (running->IsQuitRequested()) running->Quit();
    CheckLog();
    if (afterFrame) afterFrame();
}

void Session::CheckLog() {
    // The list is emptied before anything is thrown, so an error is reported once. If several are
    // not allowed, the first is thrown and the rest are dropped.
    for (const std::string& error : std::exchange(errors, {})) {
        if (std::ranges::none_of(allowed, [&](const std::string& text) { return error.find(text) != error.npos; })) {
            throw Failure("the game logged an error: " + error);
        }
    }
}

// Rounds to whole frames: 0.5 seconds is 30, and 0 runs none, which leaves a tap with just its
// down and up frames.
void Session::Wait(float seconds) {
    for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) RunFrame();
}

bool Session::WaitFor(const std::function<bool()>& condition, float seconds) {
    if (!started) RunFrame();
    // The condition is tested before each frame and once more after the last, so a limit of 180
    // frames gives 181 tests.
    for (long frames = std::lround(seconds / FrameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Session::Until(std::string_view screen) {
    if (WaitFor([&] { return IsOpen(screen); }, UntilLimit)) return;
    throw Failure(fmt::format("{} did not open; the screens are {}", screen, OpenScreens()));
}

void Session::Configure(std::string_view key, std::string_view json) {
    if (started) throw Failure("settings must come before the game starts");
    // The reader takes only an array or an object as a whole text.
    const framework::JToken value = framework::JToken::OptParse(fmt::format("[{}]", json))[0];
    if (value.IsNone()) throw Failure("that value is not JSON");
    const std::filesystem::path file = desktop::HostSetup::Within(options.home).settingsFile;
    // The whole object is read, changed and written back, so other keys in the file survive.
    framework::JObject settings = framework::JObject::OptParse(ReadFile(file).value_or(""));
    settings.Set(key, value);
    if (!WriteFile(file, settings.ToString())) throw Failure(fmt::format("{} cannot be written", file.string()));
}

std::optional<Vec2> Session::WhenStill(const std::function<std::optional<Vec2>()>& find) {
    std::optional<Vec2> point;
    const auto hasArrived = [&] {
        const std::optional<Vec2> before = std::exchange(point, find());
        return before && point && glm::distance(*before, *point) < StillSpeed;
    };
    WaitFor(hasArrived, ArrivalLimit);
    return point;
}

Vec2 Session::Reach(std::string_view control) {
    const std::optional<Vec2> point = WhenStill([&] { return FindControl(control); });
    if (!point) throw Failure(fmt::format("no tap can reach \"{}\"; the screens are {}", control, OpenScreens()));
    return *point;
}

void Session::SendPointer(InputEvent::Kind kind, Vec2 at) {
    if (!started) RunFrame();
    // The event is queued ahead of the frame that is to handle it. While paused it is dropped,
    // though the clock still moves.
    if (!running->IsPaused()) Input::Push({kind, DesignToScreen(at)});
    RunFrame();
}

void Session::Hold(Vec2 at, float seconds) {
    SendPointer(InputEvent::Kind::PointerDown, at);
    Wait(seconds);
    SendPointer(InputEvent::Kind::PointerUp, at);
}

void Session::Drag(std::string_view control, std::string_view place) {
    const Vec2 from = Reach(control);
    SendPointer(InputEvent::Kind::PointerDown, from);
    const std::optional<Vec2> to = WhenStill([&] { return FindPlace(place); });
    if (!to) throw Failure(fmt::format("there is no \"{}\" to drag to; the screens are {}", place, OpenScreens()));
    MovePointer(from, *to);
}

void Session::Drag(Vec2 from, Vec2 to) {
    SendPointer(InputEvent::Kind::PointerDown, from);
    MovePointer(from, to);
}

void Session::Press(Vec2 at) {
    if (pressedAt) throw Failure("the pointer is down already");
    SendPointer(InputEvent::Kind::PointerDown, at);
    pressedAt = at;
}

void Session::Release() {
    if (!pressedAt) throw Failure("the pointer is not down");
    // `pressedAt` is cleared before the frame runs, so a Failure thrown there does not leave the
    // pointer marked as down.
    SendPointer(InputEvent::Kind::PointerUp, *std::exchange(pressedAt, std::nullopt));
}

void Session::MovePointer(Vec2 from, Vec2 to) {
    for (int step = 1; step <= DragSteps; ++step) {
        // Each move has its own frame. Dragging from x 0 to 80 gives 10, 20 and so on to 80, so
        // the pointer is already at the target when it is lifted.
        SendPointer(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(step) / DragSteps));
    }
    SendPointer(InputEvent::Kind::PointerUp, to);
}

void Session::Hit(Key key) {
    // Down and up go into separate frames, so the key is held across a frame boundary.
    for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
        Input::Push({.kind = kind, .key = key});
        RunFrame();
    }
}

void Session::Type(std::string text) {
    Input::Push({.kind = InputEvent::Kind::Text, .text = std::move(text)});
    RunFrame();
}

void Session::SetPaused(bool paused) {
    // Asking for the present state again does nothing; otherwise a second pause would move
    // `pausedAtMillis` and shorten the time missed.
    if (paused == running->IsPaused()) return;
    if (paused) {
        pausedAtMillis = clockMillis;
    } else {
        // MoveClock during a pause counts as well: an hour forward gives 3600 seconds. A clock set
        // back gives 0, not a negative step.
        missedSeconds = static_cast<float>(std::max(clockMillis - pausedAtMillis, 0.0) / 1000);
    }
    running->SetPaused(paused);
    CheckLog();
}

void Session::Quit() {
    running->Quit();
    CheckLog();
}

void Session::Restart() {
    running.reset();
    started = false;
    // A new seed, 1 becoming 2, keeps the next run from being given the same one. The clock, the
    // allowed texts and the log lines carry over.
    ++options.seed;
    StartEngine();
}

void Session::Shot(const std::filesystem::path& file) {
    if (!started) RunFrame();
    const std::string png = running->Capture().EncodePng();
    // Checked before writing, so a capture that logs an error which is not allowed leaves no file.
    CheckLog();
    if (png.empty() || !WriteFile(absolute(file), png, std::filesystem::perms{0644}))
        throw Failure("cannot write " + file.string());
}

}  // namespace playtest
