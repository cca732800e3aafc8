#include "engine/system/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/muted_terminal.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/system/engine.h"
#include "engine/system/renderer.h"
#include "engine/system/window_input.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A signal does not wake SDL, so even a sleeping game looks up now and then.
constexpr int SleepMillis = 250;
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

void Window::ShowFatalError(const std::string& title, const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    if (SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") {
        // SDL turns these into quit events, which the box does not read: it would outlive any request to end.
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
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
    const bool isSharper = renderer->Textures().Advance();
    if (isSharper || !list.LooksLike(shown)) {
        renderer->Present(list);
        shown = list;
    }
    renderer->Textures().Trim(list, !std::exchange(dropsUnused, false));
}

Bitmap Window::Capture(const DrawList& list) {
    Bitmap picture = renderer->Capture(list);
    renderer->Textures().Trim(list);
    shown.Reset({});
    return picture;
}

std::size_t Window::TextureBytes() const {
    return renderer->Textures().Bytes();
}

void Window::Run(Engine& engine) {
    Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
    for (bool isFirst = true; !engine.IsQuitRequested(); isFirst = false) {
        SDL_Event event;
        if (engine.IsPaused() && SDL_WaitEventTimeout(&event, SleepMillis)) Handle(event, engine);
        while (SDL_PollEvent(&event)) Handle(event, engine);
        if (engine.IsPaused()) continue;

        const Clock::time_point now = Clock::now();
        engine.SetScreenSize(PixelSize());
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        FollowEngine(engine);
        // Looking for game pads takes a while, so it waits for the first picture.
        if (isFirst) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(engine.targetFrameRate, 1);
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    engine.Quit();
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) return engine.RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return ForwardInput(event, window.get(), PixelSize());
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.SetPaused(false); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: return shown.Reset({});
        default: return;
    }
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
