// One run of the game: it owns the outside world's connections and puts the steps of a frame in order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Display;
class DrawList;
class Preferences;
class WebClient;
struct Bitmap;

// The folder of baked data that belongs to this executable.
std::filesystem::path BuiltInAssetFolder();
std::int64_t SystemUnixMillis();
int SystemZoneOffset(std::int64_t unixSeconds);

// Everything that the engine takes from outside. With the same setup and input, a run repeats exactly.
struct EngineSetup {
    std::filesystem::path assetFolder = BuiltInAssetFolder();
    // Empty keeps the preferences in memory.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::function<std::int64_t()> unixMillis = SystemUnixMillis;
    std::function<int(std::int64_t)> zoneOffset = SystemZoneOffset;
    // As a POSIX locale names it: "zh_TW".
    std::string deviceLanguage = "en_US";
    IVec2 screenSize{1080, 1920};
    Display* display = nullptr;
    bool sound = false;
};

class Engine {
public:
    // Throws std::runtime_error, with a message for the player, when the data folder cannot be used.
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Sends no notification.
    ~Engine();

    static Engine& Get();

    const EngineSetup& Setup() const { return setup; }
    Preferences& Prefs() { return *preferences; }
    WebClient& Web() { return *web; }

    void RunFrame(float realSeconds);
    void SetScreenSize(IVec2 size) { setup.screenSize = size; }
    // Notifies the scene, between frames; pausing waits until the store is written.
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }
    // Asks the loop to call Quit after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    void Quit();

    // The scene as it is now. Without a display the picture is empty.
    Bitmap Capture();
    // Lets the pictures that this frame does not draw go at once, rather than a moment later.
    void LetUnusedPicturesGo();
    // The scene's triangles as they are now.
    const DrawList& BuildDrawList();

    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    // Raised last in a frame: what its listeners store joins the frame's transaction.
    Event<> beforeCommit;
    Event<bool> pauseChanged;
    // A failed write or a restored copy of the store, in words for the player.
    Event<const std::string&> storageProblem;

private:
    void RunFixedSteps();
    void Commit();

    EngineSetup setup;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<WebClient> web;
    std::unique_ptr<DrawList> drawList;
    double nextFixedStep = 0;
    bool paused = false, quitRequested = false, hasQuit = false;
};

// Registers the engine's own components; the constructor calls it.
void RegisterEngineTypes();

}  // namespace engine
