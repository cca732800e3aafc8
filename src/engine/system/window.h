// The desktop window: it shows frames, collects input and runs the main loop.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/display.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class Renderer;
class RunningCopy;
class Sprite;

class Window final : public Display {
public:
    // An offscreen window needs no display server, and only captures.
    enum class Kind { Desktop, Offscreen };

    // Throws std::runtime_error, with a message for the player.
    Window(const std::string& title, Kind kind);
    ~Window() override;

    // On standard error and, where a window could be opened, in a box of its own: close the window first, so that the
    // box stands alone and the renderer's threads are gone before the box's process is forked.
    static void ShowFatalError(const std::string& title, const std::string& message, bool onDisplay);
    // As a POSIX locale names it.
    static std::string DeviceLanguage();

    IVec2 PixelSize() const;
    void SetIcon(const Sprite& icon);
    // Returns after the engine has quit. A copy of the game started meanwhile brings this window to the front.
    void Run(Engine& engine, RunningCopy* secondStarts = nullptr);

    bool ShowsFrames() const override { return kind == Kind::Desktop; }
    void Present(const DrawList& list) override;
    Bitmap Capture(const DrawList& list) override;
    // The frame as it was last presented, from that list, drawn only where it changed.
    Bitmap Shown(const DrawList& list);
    void LetUnusedPicturesGo() override { dropsUnused = true; }
    // Of the pictures that are loaded.
    std::size_t TextureBytes() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    using Clock = std::chrono::steady_clock;

    void WaitForInput(Clock::time_point& until);
    void Handle(const SDL_Event& event, Engine& engine);
    void FollowEngine(const Engine& engine);
    void ComeForward();

    Kind kind;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Renderer> renderer;
    std::optional<Rect> textArea;
    bool dropsUnused = false;
    Clock::time_point lastInput;
};

}  // namespace engine
