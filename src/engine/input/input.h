// The pointer, the keys and the game pad as they are in this frame.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

// A game pad's cross is the arrows, its first button Return and its second Escape.
enum class Key { Escape, Return, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Menu, F1, Count };

struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        Composition,
        Stick,
        Touches
    };

    Kind kind;
    // The screen position, the wheel's notches, the stick's tilt or, in x, the number of fingers.
    Vec2 value{};
    Key key{};
    std::string text;
};

class Input {
public:
    static Vec2 PointerPosition();
    static Vec2 PointerWorld();
    static bool PointerWentDown();
    static bool IsPointerHeld();
    static bool IsPointerOverInterface();
    static Vec2 Wheel();
    // Fingers on a touch screen. The first one is also the pointer.
    static int TouchCount();

    static bool WentDown(Key key);
    // Also true when a held key repeats.
    static bool WasTyped(Key key);
    static bool WentUp(Key key);
    static bool IsHeld(Key key);
    // From the arrows or the stick, -1 to 1.
    static Vec2 Axes();

    // UTF-8 that was entered in this frame, and what the input method is still composing.
    static const std::string& TypedText();
    static const std::string& Composition();
    // Set while a text field is being edited, in screen pixels; the input method shows its candidates beside it.
    static void SetTextArea(std::optional<Rect> area);
    static std::optional<Rect> TextArea();

    // ---- For the window and the playtest driver.
    static void Push(InputEvent event);
    // Takes in the waiting events, but only one press or release a frame, so that code that polls sees each.
    static void BeginFrame();
};

}  // namespace engine
