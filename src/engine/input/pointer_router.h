// Turns the pointer's moves, presses and releases into the events of pointer.h.
#pragma once

#include "engine/input/pointer.h"

namespace engine {

class PointerRouter {
public:
    // The object whose PointerHandlers a press at that screen position would reach.
    static Object* TargetAt(Vec2 screen);

    void Move(Vec2 screen);
    void Press();
    void Release();
    void Scroll(Vec2 notches);

private:
    void Refresh();
    void Drag();

    PointerEvent event;
    Ref<Object> hovered, pressed, dragged;
    bool held = false, dragging = false;
};

}  // namespace engine
