#include "story/guide/block_click.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "story/guide/control_finder.h"
#include "story/guide/dark_hole.h"

namespace story {

using namespace engine;

namespace {

constexpr float NarrowingTime = 0.3f;
// A larger control gets the rim of one this size, in world units.
constexpr Vec2 LargestRim{2.6f, 2.6f};

// A picture in the room has no rectangle of its own, only its sprite's.
Rect TargetRect(const Object& control) {
    const auto* picture = control.Get<SpriteRenderer>();
    if (!control.LocalRect().IsEmpty() || !picture) return control.WorldRect();
    return control.WorldMatrix().Bounds(picture->Bounds());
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
    const bool shows = current || explains;
    if (shows && !content->IsActiveSelf()) Appear();
    content->SetActive(shows);
    if (!shows) return;

    target = current ? TargetRect(*current) : Rect::Around(Camera::Center(), {});
    darkHole->SetByWorld(target.Center(), target.Size() + glm::min(target.Size(), LargestRim) * (spotlight - 1));
    if (current) PlaceHints();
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

    // The bubble takes the side that has more room, and keeps clear of the hand.
    const float side = center.y > 0 ? -1.0f : 1.0f;
    const float gap = bubbleGap + (side == from.y && !explains ? hand->Size().y / 2 : 0);
    const float reach = view.max.y - bubble->Size().y;
    const float y = center.y + side * ((area.Size().y + bubble->Size().y) / 2 + gap);
    bubble->SetLocalPosition({0, std::clamp(y, -reach, reach)});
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
