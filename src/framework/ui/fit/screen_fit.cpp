/*
 * Turns the window size into canvas units, holds the game area between two aspect ratios and
 * places the safe frame inside it. ScreenFit checks on each update but refits only after the
 * window size changed or a device area was set. It fires onFitted last, so listening FullScreen
 * panels measure themselves against finished areas. ScaleToScreenSize works apart from this, once
 * at its start.
 */
#include "framework/ui/fit/screen_fit.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace framework {
namespace {

// Height over width, so taller shapes give larger values: 1125 x 2436 is about 2.17 and 3 x 4
// about 1.33.
float Tallness(Vec2 size) {
    return size.y / size.x;
}

void ShowEdges(Object& first, Object& second, int axis, float spare) {
    for (Object* edge : {&first, &second}) {
        Vec2 size = edge->SizeDelta();
        // Each bar takes half the spare length, rounded up so that no gap remains: a spare of 51
        // gives two bars of 26.
        size[axis] = std::ceil(spare / 2);
        edge->SetSizeDelta(size);
        edge->SetActive(spare > 0);
    }
}

}  // namespace

void ScreenFit::Describe(Type<ScreenFit>& type) {
    type.Field("tall", &ScreenFit::tall);
    type.Field("wide", &ScreenFit::wide);
    type.Field("bottomMargin", &ScreenFit::bottomMargin);
    type.Field("gameArea", &ScreenFit::gameArea);
    type.Field("safeArea", &ScreenFit::safeArea);
    type.Field("leftEdge", &ScreenFit::leftEdge);
    type.Field("rightEdge", &ScreenFit::rightEdge);
    type.Field("topEdge", &ScreenFit::topEdge);
    type.Field("bottomEdge", &ScreenFit::bottomEdge);
}

void ScreenFit::OnCreate() {
    Singleton::OnCreate();
    Fit();
}

void ScreenFit::SetDeviceSafeArea(const Rect& pixels) {
    deviceSafeArea = pixels;
    // Forgetting the size makes the next Fit run even though the window is unchanged.
    lastSize = {};
}

bool ScreenFit::IsReady() const {
    if (!gameArea || !leftEdge || !rightEdge || !topEdge || !bottomEdge) return false;
    if (Tallness(tall) < Tallness(wide)) {
        Log::Error("ScreenFit: Tall rate < Wide rate!");
        return false;
    }
    // An area whose width is NaN counts as not known yet, and the fit waits for it.
    return !deviceSafeArea || !std::isnan(deviceSafeArea->Size().x);
}

void ScreenFit::Fit() {
    const Vec2 screen = Camera::ScreenSize();
    if (screen == lastSize || screen.x <= 0 || screen.y <= 0 || !IsReady()) return;
    // Set only once everything is ready, so that a fit put off is tried again on the next update.
    lastSize = screen;
    Log::Info("ScreenFit: {} x {}", screen.x, screen.y);

    // The design keeps its width in a taller window and its height in a wider one.
    const bool isTaller = Tallness(screen) > Tallness(DesignSize);
    // With a design of 1000 x 2000, say, a window of 500 x 1200 is taller and gives a canvas of
    // 1000 x 2400.
    const Vec2 canvas = isTaller ? Vec2(DesignSize.x, screen.y * DesignSize.x / screen.x)
                                 : Vec2(screen.x * DesignSize.y / screen.y, DesignSize.y);
    // The wide limit caps the width and the tall limit the height. In that example 1125:2436 stops
    // the height near 2165, which leaves about 235 for the top and bottom bars.
    const Vec2 area = glm::min(canvas, Vec2(DesignSize.y * wide.x / wide.y, DesignSize.x * tall.y / tall.x));

    ShowEdges(*leftEdge, *rightEdge, 0, canvas.x - area.x);
    ShowEdges(*topEdge, *bottomEdge, 1, canvas.y - area.y);
    gameArea->SetSize(area);
    if (safeArea) FitSafeFrame(screen, canvas.x / screen.x);
    onFitted();
}

void ScreenFit::FitSafeFrame(Vec2 screen, float unitsPerPixel) {
    Rect safe = Rect::Around({}, gameArea->Size());
    if (deviceSafeArea) {
        Rect pixels = *deviceSafeArea;
        Log::Info("SafeArea: (x:{}, y:{}, width:{}, height:{})", pixels.min.x, pixels.min.y, pixels.Size().x,
                  pixels.Size().y);
        if (!bottomMargin) pixels.min.y = 0;
        // Moves the origin from the screen's corner to its centre, then scales to canvas units. At
        // 2 units per pixel on a screen 1200 high, a top edge at pixel 1100 lands at (1100 - 600)
        // * 2 = 1000.
        safe = safe.Intersection(
            {(pixels.min - screen / 2.0f) * unitsPerPixel, (pixels.max - screen / 2.0f) * unitsPerPixel});
        if (safe.IsEmpty()) safe = {};
    }
    // What is laid out for the design size shrinks as a whole rather than being squeezed.
    const float scale = std::min({1.0f, safe.Size().x / DesignSize.x, safe.Size().y / DesignSize.y});
    safeArea->SetAnchoredPosition(safe.Center());
    safeArea->SetLocalScale(scale);
    // Dividing by the scale cancels it on screen: a safe area of 900 x 2000 in a 1000 x 2000
    // design is scaled by 0.9 and sized 1000 x 2222. A scale of 0 cannot be divided by.
    safeArea->SetSize(scale > 0 ? safe.Size() / scale : DesignSize);
}

void FullScreen::Describe(Type<FullScreen>& type) {
    type.Field("extendToTop", &FullScreen::extendToTop);
    type.Field("extendToBottom", &FullScreen::extendToBottom);
    type.Field("extendToLeft", &FullScreen::extendToLeft);
    type.Field("extendToRight", &FullScreen::extendToRight);
}

void FullScreen::OnStart() {
    if (ScreenFit::Ins()) ScreenFit::Ins()->onFitted.Add(this, &FullScreen::Fit);
    // The screen may have been fitted before this panel began to listen.
    Fit();
}

void FullScreen::Fit() {
    const Ref<ScreenFit> fit = ScreenFit::Ins();
    Object* panel = GetObject();
    if (!fit || !panel->Parent() || isFitting) return;

    Rect target = fit->gameArea->LocalRect();
    if (const Object* frame = fit->safeArea) {
        // The frame's size is stored before scaling, so the scale is applied here to get the area
        // it really covers.
        const Rect safe = Rect::Around(frame->AnchoredPosition(), frame->Size() * frame->LocalScale());
        if (!extendToLeft) target.min.x = safe.min.x;
        if (!extendToRight) target.max.x = safe.max.x;
        if (!extendToBottom) target.min.y = safe.min.y;
        if (!extendToTop) target.max.y = safe.max.y;
    }
    // Setting the size comes back here as a resize.
    isFitting = true;
    // The panel may sit under other parents with other scales, so the size goes through world
    // space into its own units.
    panel->SetSize(panel->WorldMatrix().Inverse().Vector(fit->gameArea->WorldMatrix().Vector(target.Size())));
    panel->SetPosition(fit->gameArea->ToWorld(target.At(panel->Pivot())));
    isFitting = false;
}

void ScaleToScreenSize::OnStart() {
    const SpriteRenderer* renderer = GetObject()->Get<SpriteRenderer>();
    if (renderer && renderer->sprite) GetObject()->SetLocalScale(Camera::View().Size() / renderer->Bounds().Size());
}

}  // namespace framework
