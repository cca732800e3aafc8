/*
 * Keeps a marker, and a frame if there is one, on the focused control. Follow only wakes the
 * object and remembers the control; the late update then decides on each frame whether the marker
 * shows and where it goes.
 */
#include "framework/ui/focus/focus_finger.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/ui/focus/focus_manager.h"

namespace framework {
namespace {

constexpr float GlideSpeed = 15;

}  // namespace

void FocusFinger::Describe(Type<FocusFinger>& type) {
    type.Field("traContent", &FocusFinger::traContent);
    type.Field("frame", &FocusFinger::frame);
}

void FocusFinger::Follow(FocusItem* control) {
    GetObject()->SetActive(true);
    item = control;
}

void FocusFinger::OnLateUpdate() {
    const bool shows = item && item == FocusManager::Ins().CurrentFocusItem() && item->IsActive();
    // Read before the marker is switched on below: one that was hidden must jump to its place, not
    // sweep in from an old one.
    const bool glides = shows && item->UseLerpEffect && traContent->IsActiveSelf();
    traContent->SetActive(shows);
    if (frame && !shows) frame->SetActive(false);
    if (!shows) return;

    // At 60 frames a second this covers 15 / 60, a quarter of the remaining way, per frame. The
    // clamp keeps a long frame from overshooting.
    const float glide = glides ? Clamp01(Time::RealDelta() * GlideSpeed) : 1;
    traContent->SetPosition(Lerp(traContent->Position(), item->GetFocusPos(false), glide));
    if (frame) FitFrame(glide);
}

void FocusFinger::FitFrame(float glide) {
    // The control's rectangle is brought into the space of the frame's parent, where the local
    // position and size are set.
    const Rect area = frame->Parent()->WorldMatrix().Inverse().Bounds(item->Target->WorldRect());
    // A tap anywhere needs no frame.
    frame->SetActive(!area.IsEmpty() && area.Size().x < DesignSize.x);
    frame->SetLocalPosition(Lerp(frame->LocalPosition(), area.Center(), glide));
    frame->SetSize(Lerp(frame->Size(), area.Size(), glide));
}

}  // namespace framework
