#include "story/guide/block_click.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/guide/control_finder.h"
#include "story/guide/dark_hole.h"

namespace story {

using namespace engine;
using framework::BubbleSpot;

namespace {

constexpr float NarrowingTime = 0.3f;
// A larger control gets the rim of one this size, in world units.
constexpr Vec2 LargestRim{2.6f, 2.6f};
constexpr int HandWeight = 50;
// What opens over a control slides into place within this time, in seconds.
constexpr float SettleTime = 0.5f;

// A picture in the room has no rectangle of its own, only its sprite's.
Rect TargetRect(const Object& control) {
    const auto* picture = control.Get<SpriteRenderer>();
    if (!control.LocalRect().IsEmpty() || !picture) return control.WorldRect();
    return control.WorldMatrix().Bounds(picture->Bounds());
}

// Something of the control's own screen may lie over it, such as a level's lesson on the start dialog that asks for
// another control first. Lighting the control then would leave the player nothing to press. What the story shows
// does not count: the guide's own overlay, or the blocker before it.
bool IsCoveredNow(const Object& control) {
    const Drawable* hit = SceneWalk::HitTest(Camera::WorldToScreen(TargetRect(control).Center()));
    if (!hit) return false;
    const Object* reached = hit->GetObject();
    return !reached->IsInside(framework::ModPlot::Ins()->GetObject()) && !reached->IsInside(&control) &&
           !control.IsInside(reached);
}

}  // namespace

void BlockClick::Describe(Type<BlockClick>& type) {
    type.Field("screen", &BlockClick::screen);
    type.Field("control", &BlockClick::control);
    type.Field("explains", &BlockClick::explains);
    type.Field("darkMask", &BlockClick::darkMask);
    type.Field("content", &BlockClick::content);
    type.Field("hand", &BlockClick::hand);
    type.Field("bubble", &BlockClick::bubble);
    type.Field("darkHole", &BlockClick::darkHole);
    type.Field("isBubblePinned", &BlockClick::isBubblePinned);
    type.Field("bubbleGap", &BlockClick::bubbleGap);
}

void BlockClick::OnCreate() {
    darkHole->SetEnabled(darkMask);
    content->SetActive(false);
    SetClickArea();
}

void BlockClick::SetClickArea() {
    current = followed && ScreenOnTop(screen) ? followed.Get() : FindControl(screen, control);
    if (current && !explains && IsCovered(*current)) current = nullptr;
    const bool shows = current || explains;
    if (shows && !content->IsActiveSelf()) Appear();
    content->SetActive(shows);
    if (!shows) return;

    target = current ? TargetRect(*current) : Rect::Around(Camera::Center(), {});
    darkHole->SetByWorld(target.Center(), target.Size() + glm::min(target.Size(), LargestRim) * (spotlight - 1));
    if (current) PlaceHints();
}

// Asking what lies over the control walks the whole scene, so it is asked only once the tree has changed or the control
// has moved, and for a moment after that, while what came slides into place.
bool BlockClick::IsCovered(const Object& control) {
    const Rect where = TargetRect(control);
    if (&control != checked.Get() || where != checkedRect || Object::TreeStamp() != checkedStamp) {
        checked = &control;
        checkedRect = where;
        checkedStamp = Object::TreeStamp();
        settledAt = Time::Now() + SettleTime;
    }
    if (Time::Now() <= settledAt) covered = IsCoveredNow(control);
    return covered;
}

void BlockClick::Appear() {
    spotlight = WideSpotlight;
    tween::KillAll(this);
    tween::Value(this, WideSpotlight, SettledSpotlight, NarrowingTime, [this](float factor) { spotlight = factor; });
}

void BlockClick::PlaceHints() {
    const Rect view = GetObject()->LocalRect();
    const Rect area = GetObject()->WorldMatrix().Inverse().Bounds(target);
    const Vec2 center = area.Center();

    // The hand reaches in from the lower right, unless that would take it off the screen.
    const Vec2 from{center.x > view.max.x / 2 ? -1 : 1, area.min.y - hand->Size().y < view.min.y ? 1 : -1};
    hand->SetLocalPosition(center + from * area.Size() / 6.0f);
    hand->SetLocalScale({from.x, -from.y});
    if (isBubblePinned) return;

    // Covering the hand hides what the step asks for.
    std::vector<BubbleSpot::Shown> extra;
    if (!explains) extra.push_back({Rect::Around(hand->LocalPosition(), hand->Size()), HandWeight});
    bubble->SetLocalPosition(
        {0, spot.Place(*GetObject(), ScreenOnTop(screen), {&target, 1}, bubble->Size(), bubbleGap, std::move(extra))});
}

bool BlockClick::Contains(Vec2 local) const {
    return current && !explains && !target.Contains(GetObject()->ToWorld(local));
}

// A step can stand aside for a whole level, when the player replays one or goes straight on to the next.
bool BlockClick::OnBackKey() {
    if (!current && !explains) framework::BackKey::PressUnderStory();
    return true;
}

}  // namespace story
