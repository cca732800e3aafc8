#include "engine/system/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/muted_terminal.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/system/engine.h"
#include "engine/system/renderer.h"
#include "engine/system/running_copy.h"
#include "engine/system/window_input.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A signal does not wake SDL, so even a sleeping game looks up now and then.
constexpr int SleepMillis = 250;
// Motion that nobody asked for, such as a breathing cat or a wobbling hint, is shown at a lower rate once the player
// has left the game alone for a while and only a small part of the window changes. Play that follows input, and
// anything that moves much of the window, keeps the full rate, and input brings it back at once. Each picture then
// stays for three refreshes of a 60 Hz screen, so the pace stays even; what moves at home moves by under two pixels
// a picture.
constexpr int AmbientFrameRate = 20;
constexpr auto QuietAfterInput = 3s;
constexpr float AmbientChange = 0.15f;
constexpr float ShareOfDisplay = 0.9f;
constexpr IVec2 SmallestWindow{270, 480}, OffscreenSize{540, 960};

IVec2 OpeningSize() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vec2 room = Vec2(usable.w, usable.h) * ShareOfDisplay / DesignSize;
    return glm::round(DesignSize * std::min({room.x, room.y, 1.0f}));
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const MutedTerminal muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // With no display server SDL quietly falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || (kind == Kind::Desktop && (driver == "offscreen" || driver == "dummy"))) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Kind windowKind)
    : kind(windowKind), video(kind), window(nullptr, SDL_DestroyWindow) {
    const IVec2 size = kind == Kind::Desktop ? OpeningSize() : OffscreenSize;
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    renderer = std::make_unique<Renderer>(window.get());
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::ShowFatalError(const std::string& title, const std::string& message, bool onDisplay) {
    fmt::print(stderr, "{}\n", message);
    if (!onDisplay) return;
    // SDL turns these into quit events, which the box does not read: it would outlive any request to end.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // SDL shows the box from a process of its own, which would stay on the screen after we were ended.
    static pid_t boxOwner = getpid();
    pthread_atfork(nullptr, nullptr, [] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != boxOwner) _exit(0);
    });
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        fmt::print(stderr, "The message could not be shown in a box: {}\n", SDL_GetError());
    }
}

std::string Window::DeviceLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "en_US";
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

IVec2 Window::PixelSize() const {
    return renderer->OutputSize();
}

void Window::SetIcon(const Sprite& icon) {
    if (!icon) return;
    Bitmap page = icon->texture->Load();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(page.pixels.data(), page.size.x, page.size.y, 32,
                                                              page.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present(const DrawList& list) {
    renderer->Textures().Advance();
    renderer->Present(list);
    renderer->Textures().Trim(list, !std::exchange(dropsUnused, false));
}

Bitmap Window::Capture(const DrawList& list) {
    Bitmap picture = renderer->Capture(list);
    renderer->Textures().Trim(list);
    return picture;
}

Bitmap Window::Shown(const DrawList& list) {
    return renderer->Shown(list);
}

std::size_t Window::TextureBytes() const {
    return renderer->Textures().Bytes();
}

void Window::Run(Engine& engine, RunningCopy* secondStarts) {
    Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
    for (bool isFirst = true; !engine.IsQuitRequested(); isFirst = false) {
        SDL_Event event;
        if (engine.IsPaused() && SDL_WaitEventTimeout(&event, SleepMillis)) Handle(event, engine);
        while (SDL_PollEvent(&event)) Handle(event, engine);
        if (secondStarts && secondStarts->TakeCall()) ComeForward();
        if (engine.IsPaused()) continue;

        const Clock::time_point now = Clock::now();
        engine.SetScreenSize(PixelSize());
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        FollowEngine(engine);
        // Looking for game pads takes a while, so it waits for the first picture.
        if (isFirst) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

        const Clock::time_point end = Clock::now();
        const bool isAmbient = end - lastInput >= QuietAfterInput && renderer->LastChange() <= AmbientChange;
        const int rate = isAmbient ? std::min(AmbientFrameRate, engine.targetFrameRate) : engine.targetFrameRate;
        nextFrame = std::max(nextFrame + Clock::duration(1s) / std::max(rate, 1), end);
        isAmbient ? WaitForInput(nextFrame) : std::this_thread::sleep_until(nextFrame);
    }
    engine.Quit();
}

// Any event ends the wait early, so that the frame that answers it is not held back by the lower rate.
void Window::WaitForInput(Clock::time_point& until) {
    for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
        const auto millis = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(millis))) {
            until = Clock::now();
            return;
        }
    }
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) return engine.RequestQuit();
    // The kept frame is lost with the driver's targets.
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return renderer->RedrawWhole();
    if (event.type != SDL_WINDOWEVENT) {
        lastInput = Clock::now();
        return ForwardInput(event, window.get(), PixelSize());
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.SetPaused(false); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return renderer->RedrawWhole();
        default: return;
    }
}

void Window::ComeForward() {
    Log::Info("Another start of the game brought its window to the front");
    if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

void Window::FollowEngine(const Engine& engine) {
    if (engine.keepsScreenAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        engine.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    if (textArea == Input::TextArea()) return;
    textArea = Input::TextArea();
    PlaceTextInput(textArea, window.get(), PixelSize());
}

}  // namespace engine
