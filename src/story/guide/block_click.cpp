#include "story/guide/block_click.h"

#include <limits>

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/guide/control_finder.h"
#include "story/guide/dark_hole.h"

namespace story {

using namespace engine;

namespace {

constexpr float NarrowingTime = 0.3f;
// A larger control gets the rim of one this size, in world units.
constexpr Vec2 LargestRim{2.6f, 2.6f};
// How far the bubble moves at a time while it looks for a free place, in design pixels.
constexpr float BubbleStep = 12;
// Covering the hand hides what the step asks for.
constexpr int HandWeight = 50;

// A picture in the room has no rectangle of its own, only its sprite's.
Rect TargetRect(const Object& control) {
    const auto* picture = control.Get<SpriteRenderer>();
    if (!control.LocalRect().IsEmpty() || !picture) return control.WorldRect();
    return control.WorldMatrix().Bounds(picture->Bounds());
}

// Something of the control's own screen may lie over it, such as a level's lesson on the start dialog that asks for
// another control first. Lighting the control then would leave the player nothing to press. What the story shows
// does not count: the guide's own overlay, or the blocker before it.
bool IsCovered(const Object& control) {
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

    // The bubble stands as near the control as it can without hiding anything else that the player may look for.
    std::vector<Shown> keepClear = ShownOnScreen(area);
    if (!explains) keepClear.push_back({Rect::Around(hand->LocalPosition(), hand->Size()), HandWeight});
    const Vec2 size = bubble->Size();
    const float reach = view.max.y - size.y / 2, nearest = (area.Size().y + size.y) / 2 + bubbleGap;
    // It first tries the side that has more room. On a crowded screen it hides as little as it can.
    const float side = center.y > 0 ? -1.0f : 1.0f;
    float best = std::clamp(center.y + side * nearest, -reach, reach);
    int least = std::numeric_limits<int>::max();
    for (float further = 0; further < view.Size().y && least > 0; further += BubbleStep) {
        for (const float way : {side, -side}) {
            const float y = center.y + way * (nearest + further);
            const Rect spot = Rect::Around({0, y}, size);
            const auto covers = [&](const Rect& shown) { return !spot.Intersection(shown).IsEmpty(); };
            if (std::abs(y) > reach || covers(area)) continue;
            int loss = 0;
            for (const Shown& shown : keepClear) loss += covers(shown.rect) ? shown.weight : 0;
            if (loss < least) {
                least = loss;
                best = y;
            }
        }
    }
    bubble->SetLocalPosition({0, best});
}

// The controls and words of the control's screen, in the overlay's space, the control's own aside. A dialog's title
// weighs most, a control more than a word.
std::vector<BlockClick::Shown> BlockClick::ShownOnScreen(const Rect& control) const {
    constexpr int WordWeight = 1, ControlWeight = 10, TitleWeight = 100;
    std::vector<Shown> shown;
    const Object* root = ScreenOnTop(screen);
    if (!root) return shown;
    const Matrix toLocal = GetObject()->WorldMatrix().Inverse();
    const Vec2 view = GetObject()->LocalRect().Size();
    const auto add = [&](const Object& object, int weight) {
        const Rect rect = toLocal.Bounds(object.WorldRect());
        // Backgrounds and the control's own parts are no loss.
        if (rect.IsEmpty() || rect.Size().x * rect.Size().y > view.x * view.y / 4 || rect.Intersection(control) == rect)
            return;
        shown.push_back({rect, weight});
    };
    for (const Button* button : root->GetAllInChildren<Button>()) add(*button->GetObject(), ControlWeight);
    for (const Text* text : root->GetAllInChildren<Text>()) {
        if (text->GetText().empty()) continue;
        add(*text->GetObject(), text->GetObject()->Name() == "Title" ? TitleWeight : WordWeight);
    }
    return shown;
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
