/*
 * Turns SDL events into the engine's own input events and pushes them to Input, and places the
 * system's text input on the screen. Keyboard and pad codes go through two tables to the same
 * engine keys, so what reads them need not tell the devices apart. Positions go through one
 * matrix, from SDL's points with y down to pixels with y up, and through its inverse when an area
 * goes back to SDL.
 */
#include "engine/system/window_input.h"

#include <SDL.h>

#include <span>

#include "engine/input/input.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

struct Binding {
    int code;
    Key key;
};

// Looked up by key symbol, not by place on the keyboard. Several codes may share one engine key,
// and a code that is not listed pushes nothing.
constexpr Binding Keyboard[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},     {SDLK_SPACE, Key::Space},    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},        {SDLK_F1, Key::F1},
    {SDLK_PAUSE, Key::Escape},        {SDLK_SELECT, Key::Return},  {SDLK_MENU, Key::Menu},
    {SDLK_APPLICATION, Key::Menu},    {SDLK_RCTRL, Key::Menu},
};

constexpr Binding GamePad[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::Return},         {SDL_CONTROLLER_BUTTON_X, Key::Return},
    {SDL_CONTROLLER_BUTTON_START, Key::Return},     {SDL_CONTROLLER_BUTTON_B, Key::Escape},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}, {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
};

// A share of full tilt, tested on each axis by itself: a raw value of 8191 counts as no tilt, 8192
// as 0.25.
constexpr float StickDeadZone = 0.25f;

void PushKey(std::span<const Binding> bindings, int code, Kind kind) {
    const auto found = std::ranges::find(bindings, code, &Binding::code);
    if (found != bindings.end()) Input::Push({.kind = kind, .key = found->key});
}

void PushStick(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    const auto tilt = [&](SDL_GameControllerAxis axis) {
        const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX;
        // The raw range is -32768 to 32767, so the lowest value divides to slightly less than -1
        // and is brought back.
        return std::abs(value) < StickDeadZone ? 0 : std::max(value, -1.0f);
    };
    // SDL's vertical axis grows downwards, hence the minus.
    Input::Push({Kind::Stick, {tilt(SDL_CONTROLLER_AXIS_LEFTX), -tilt(SDL_CONTROLLER_AXIS_LEFTY)}});
}

// SDL counts points from the top left; on a dense screen a point is more than a pixel.
Matrix PointsToScreen(SDL_Window* window, IVec2 pixelSize) {
    IVec2 points{};
    SDL_GetWindowSize(window, &points.x, &points.y);
    // For 800 by 600 points over 1600 by 1200 pixels the density is 2, and the point (10.5, 20.5)
    // lands on (21, 1159). Points are raised to at least 1, so a window without size does not
    // divide by zero.
    const Vec2 density = Vec2(pixelSize) / Vec2(glm::max(points, 1));
    return {{density.x, 0}, {0, -density.y}, {0, pixelSize.y}};
}

}  // namespace

void ForwardInput(const SDL_Event& event, SDL_Window* window, IVec2 pixelSize) {
    const auto pushPointer = [&](Kind kind, int x, int y) {
        // Half a point more aims at the middle of the point instead of its corner.
        Input::Push({kind, PointsToScreen(window, pixelSize).Point(Vec2(x, y) + 0.5f)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return pushPointer(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return pushPointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                               event.button.y);
        case SDL_MOUSEWHEEL: return Input::Push({Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // A laptop's touch pad reports its fingers too.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            // Carries the number of fingers on the device in x; the finger's own position is not
            // passed on.
            return Input::Push({Kind::Touches, Vec2(SDL_GetNumTouchFingers(event.tfinger.touchId), 0)});
        case SDL_KEYDOWN:
            return PushKey(Keyboard, event.key.keysym.sym, event.key.repeat ? Kind::KeyRepeat : Kind::KeyDown);
        case SDL_KEYUP: return PushKey(Keyboard, event.key.keysym.sym, Kind::KeyUp);
        case SDL_TEXTINPUT: return Input::Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::Push({.kind = Kind::Composition, .text = event.edit.text});
        // SDL reports buttons and sticks only for pads that were opened. Here `which` is a device
        // index, while in the other controller events it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_CONTROLLERBUTTONDOWN: return PushKey(GamePad, event.cbutton.button, Kind::KeyDown);
        case SDL_CONTROLLERBUTTONUP: return PushKey(GamePad, event.cbutton.button, Kind::KeyUp);
        case SDL_CONTROLLERAXISMOTION: return PushStick(event.caxis.which);
        default: return;
    }
}

void PlaceTextInput(const std::optional<Rect>& area, SDL_Window* window, IVec2 pixelSize) {
    if (!area) return SDL_StopTextInput();
    // The flip swaps the upper and lower edges, so the bounds are taken anew and their minimum is
    // the top left corner. With the sizes above, an area from (200, 100) to (600, 160) becomes x
    // 100, y 520, width 200, height 30.
    const Rect points = PointsToScreen(window, pixelSize).Inverse().Bounds(*area);
    const IVec2 corner = points.min, size = points.Size();
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace engine
