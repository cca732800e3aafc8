/*
 * Derives the visible world rectangle from the window's size and the position of the camera
 * created last, and converts points between world, viewport and window. The conversions go through
 * View(), so they follow the camera as soon as it moves.
 */
#include "engine/render/camera.h"

#include "engine/scene/object.h"
#include "engine/system/engine.h"

namespace engine {
namespace {

Ref<Camera> mainCamera;

}  // namespace

void Camera::OnCreate() {
    mainCamera = this;
}

Camera* Camera::Main() {
    return mainCamera;
}

Vec2 Camera::ScreenSize() {
    return Engine::Get().Setup().screenSize;
}

float Camera::Aspect() {
    return ScreenSize().x / ScreenSize().y;
}

float Camera::OrthographicSize() {
    // In a 1080 by 2400 window the aspect is 0.45: 9 * 0.5625 / 0.45 = 11.25, and the view stays
    // 10.125 units wide.
    return DesignHalfHeight * std::max(1.0f, DesignSize.x / DesignSize.y / Aspect());
}

Vec2 Camera::Center() {
    return mainCamera ? mainCamera->GetObject()->Position() : Vec2(0);
}

Rect Camera::View() {
    return Rect::Around(Center(), Vec2(Aspect(), 1) * (2 * OrthographicSize()));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) {
    return ViewportToWorld(screen / ScreenSize());
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    return WorldToViewport(world) * ScreenSize();
}

Vec2 Camera::WorldToViewport(Vec2 world) {
    const Rect view = View();
    return (world - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 fraction) {
    return View().At(fraction);
}

Matrix Camera::WorldToWindow() {
    const Rect view = View();
    const float pixels = ScreenSize().y / view.Size().y;
    // The offset puts the view's top left corner at pixel (0, 0).
    return {{pixels, 0}, {0, -pixels}, Vec2(-view.min.x, view.max.y) * pixels};
}

}  // namespace engine
