/*
 * Runs the game one frame at a time and owns the services that outlive a scene: preferences, web
 * client and draw list. RunFrame fixes the order: clock, input and network first, then game code,
 * layout and drawing, and last the commit of what was stored. SetPaused and Quit work outside that
 * sequence and also flush the preferences. A single file-wide pointer makes the one engine
 * reachable through Get.
 */
#include "engine/system/engine.h"

#include <chrono>
#include <ctime>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/web_client.h"
#include "engine/render/scene_walk.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/display.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

// Beside the executable in a build folder, else where `cmake --install` puts it.
std::filesystem::path BuiltInAssetFolder() {
    // Relies on Linux's /proc. For /opt/game/bin/run it tries /opt/game/bin/data, then a folder
    // under /opt/game/share.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return is_directory(folder / "data") ? folder / "data" : folder.parent_path() / "share/biscuit-lane";
}

std::int64_t SystemUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemZoneOffset(std::int64_t unixSeconds) {
    const std::time_t instant = unixSeconds;
    std::tm local{};
    // The offset is in seconds east of UTC and includes daylight saving at that instant; a failed
    // conversion counts as UTC.
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

Engine::Engine(EngineSetup engineSetup)
    : setup(std::move(engineSetup)),
      preferences(std::make_unique<Preferences>(setup.dataFolder)),
      web(std::make_unique<WebClient>()),
      drawList(std::make_unique<DrawList>()) {
    // A throw here skips the destructor, so current still points to the first engine.
    if (current) throw std::logic_error("There can be only one engine at a time");
    current = this;
    Random::Source() = RandomSource(setup.seed);
    RegisterEngineTypes();
}

Engine::~Engine() {
    // Cleared while current is still set, so that code run by the teardown can call Get.
    Scene::Get().Clear();
    EndRun();
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("The engine is not running");
    return *current;
}

void Engine::RunFrame(float realSeconds) {
    Scene& scene = Scene::Get();
    Scheduler& routines = Scheduler::Get();

    // Comes first because RunFixedSteps compares its schedule with the new time.
    Time::Advance(realSeconds);
    scene.RunPendingLoad();
    Input::BeginFrame();
    Guarded([this] { web->Poll(); });
    scene.RunStarts();
    RunFixedSteps();
    scene.RunUpdates();
    tween::Update();
    scene.RunAnimation();
    routines.RunTimed();
    scene.RunLateUpdates();
    // Whatever was made in this frame starts before it is first seen.
    scene.RunStarts();
    scene.RunDestruction();
    Layout::RebuildAll();

    if (setup.display && setup.display->ShowsFrames()) {
        setup.display->Present(BuildDrawList());
        Sprite::ReleaseGreyScratch();
    }

    routines.RunEndOfFrame();
    // Removes what the end-of-frame routines destroyed, before the commit closes the frame.
    scene.RunDestruction();
    Commit();
}

void Engine::RunFixedSteps() {
    // Catches up with the clock: with a step of 0.25 and the time at 0.6, the first frame runs the
    // steps due at 0, 0.25 and 0.5 and leaves 0.75 as the next. A short frame may run none.
    for (; nextFixedStep <= Time::Now(); nextFixedStep += Time::FixedStep) Scheduler::Get().RunFixedStep();
}

void Engine::Commit() {
    beforeCommit();
    preferences->Commit();
    // A problem waits until there is someone to tell.
    if (storageProblem.IsEmpty()) return;
    if (const auto problem = preferences->TakeProblem()) storageProblem(*problem);
}

void Engine::SetPaused(bool pause) {
    // Repeating the current state notifies nobody.
    if (std::exchange(paused, pause) == pause) return;
    Scene::Get().SendPause(pause);
    pauseChanged(pause);
    Commit();
    if (pause) preferences->Flush();
}

void Engine::Quit() {
    // Uses its own flag, since RequestQuit may already have set quitRequested and the scene must
    // still be told.
    if (std::exchange(hasQuit, true)) return;
    quitRequested = true;
    Scene::Get().SendQuit();
    Commit();
    preferences->Flush();
}

const DrawList& Engine::BuildDrawList() {
    // Each call draws into the same list, so a returned reference does not preserve an earlier
    // frame.
    SceneWalk::Draw(*drawList);
    return *drawList;
}

void Engine::LetUnusedPicturesGo() {
    if (setup.display) setup.display->LetUnusedPicturesGo();
}

Bitmap Engine::Capture() {
    return setup.display ? setup.display->Capture(BuildDrawList()) : Bitmap();
}

}  // namespace engine
