// Fits the layout to the window. The game area stretches between a tall and a wide limit, and bars fill what lies
// beyond them; the safe frame inside it keeps clear of a device's cut-outs.
#pragma once

#include "engine/core/event.h"
#include "framework/common/singleton.h"

namespace framework {

class ScreenFit : public Singleton<ScreenFit> {
public:
    static void Describe(Type<ScreenFit>& type);

    // In screen pixels from the bottom left. A window has no cut-outs, so there it is never set.
    void SetDeviceSafeArea(const Rect& pixels);

    Vec2 tall{1125, 2436}, wide{3, 4};
    // False lets the safe frame reach the bottom of the screen.
    bool bottomMargin = true;
    Ref<Object> gameArea, safeArea;
    Ref<Object> leftEdge, rightEdge, topEdge, bottomEdge;
    Event<> onFitted;

private:
    void OnCreate() override;
    void OnUpdate() override { Fit(); }
    bool IsReady() const;
    void Fit();
    void FitSafeFrame(Vec2 screen, float unitsPerPixel);

    std::optional<Rect> deviceSafeArea;
    Vec2 lastSize{};
};

// Lets a panel reach past the safe frame, to the game area's edge, on the chosen sides.
class FullScreen : public Component {
public:
    static void Describe(Type<FullScreen>& type);

private:
    void OnStart() override;
    void OnEnable() override { Fit(); }
    void OnResize() override { Fit(); }
    void Fit();

    bool extendToTop = false, extendToBottom = false, extendToLeft = false, extendToRight = false;
    bool isFitting = false;
};

// Stretches the object's SpriteRenderer over the camera's view, whatever that does to its shape.
class ScaleToScreenSize : public Component {
    void OnStart() override;
};

}  // namespace framework
