// A window of the developer console.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace console {

// Holds a window's title, rectangle, flags and callbacks. A new window has WinID at Closed and its
// rectangle at position zero.
struct GUIWindow {
    static constexpr int Closed = -1;

    GUIWindow(std::string title, float width, float height, bool dragable)
        : WinTitle(std::move(title)), WinRect{{}, {width, height}}, Dragable(dragable) {}

    // Grows about the centre: widening from 100 to 200 moves the left edge 50 units left.
    void SetSize(float width, float height) { WinRect = engine::Rect::Around(WinRect.Center(), {width, height}); }
    void CenterOn(engine::Vec2 point) { WinRect = engine::Rect::Around(point, WinRect.Size()); }

    int WinID = Closed;
    std::string WinTitle;
    // In design units, y down.
    engine::Rect WinRect;
    bool Dragable;
    bool IsModel = false;
    engine::Action WinFunc, OnWinOpen, OnWinClose;
};

}  // namespace console
