#include "story/guide/block_click.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "story/guide/control_finder.h"
#include "story/guide/dark_hole.h"

namespace story {

using namespace engine;

namespace {

constexpr float NarrowingTime = 0.3f;
// A larger control gets the rim of one this size, in world units.
constexpr Vec2 LargestRim{2.6f, 2.6f};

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

    target = current ? current->WorldRect() : Rect::Around(Camera::Center(), {});
    darkHole->SetByWorld(target.Center(), target.Size() + glm::min(target.Size(), LargestRim) * (spotlight - 1));
    PlaceHints();
}

void BlockClick::Appear() {
    spotlight = WideSpotlight;
    tween::KillAll(this);
    tween::Value(this, WideSpotlight, SettledSpotlight, NarrowingTime, [this](float factor) { spotlight = factor; });
}

void BlockClick::PlaceHints() {
    const Rect area = GetObject()->WorldMatrix().Inverse().Bounds(target);
    const Vec2 center = area.Center();
    // The bubble goes to the side that has more room. The hand comes from the middle of the screen, too.
    const float up = center.y > GetObject()->Size().y / 8 ? -1.0f : 1.0f;
    const float reach = GetObject()->Size().y / 2 - bubble->Size().y;
    const float bubbleY = center.y + up * (area.Size().y / 2 + bubbleGap + bubble->Size().y / 2);
    bubble->SetLocalPosition({0, current ? std::clamp(bubbleY, -reach, reach) : 0});

    if (!hand) return;
    const Vec2 side{center.x > GetObject()->Size().x / 4 ? -1 : 1, -1};
    const bool isAtBottom = area.min.y - hand->Size().y < GetObject()->LocalRect().min.y;
    const Vec2 from = isAtBottom ? Vec2(side.x, 1) : side;
    hand->SetLocalPosition(center + from * area.Size() / 4.0f);
    hand->SetLocalScale({from.x, -from.y});
}

bool BlockClick::Contains(Vec2 local) const {
    return current && !explains && !target.Contains(GetObject()->ToWorld(local));
}

}  // namespace story
