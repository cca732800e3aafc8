// The interfaces through which components hear of the pointer. An event goes to the nearest object, at or above what
// was hit, that has such a component, and to each of them on it.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

struct PointerEvent {
    Vec2 screen{}, world{};
    // Where the button went down, and the movement since the last event, both in the world.
    Vec2 pressWorld{}, worldDelta{};
    // Notches of the wheel; up is positive.
    Vec2 scroll{};
    Ref<Object> hit;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Goes to the pressed object, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

// A drag that begins on another object than the pressed one releases that one, without a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

// Hears of a press on its object's Collider, before the frame's updates and whatever widgets lie over it.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPress() = 0;
};

}  // namespace engine
