// The view of the world. Screen positions are window pixels from the bottom left.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr Vec2 DesignSize{1080, 1920};
inline constexpr float DesignHalfHeight = 9;
inline constexpr float DesignPixelsPerUnit = DesignSize.y / (2 * DesignHalfHeight);

// Moving the camera's object moves the view. Without a camera the view rests on the origin.
class Camera : public Component {
public:
    static Camera* Main();

    static Vec2 ScreenSize();
    static float Aspect();
    // Half the view's height: 9, or more in a window taller than the design, so that the width stays.
    static float OrthographicSize();
    static Vec2 Center();
    static Rect View();

    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    static Vec2 WorldToViewport(Vec2 world);
    static Vec2 ViewportToWorld(Vec2 fraction);
    // To the pixels that drawing uses, y down.
    static Matrix WorldToWindow();

protected:
    void OnCreate() override;
};

}  // namespace engine
