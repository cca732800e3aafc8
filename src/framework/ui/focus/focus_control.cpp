#include "framework/ui/focus/focus_control.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/focus/focus_manager.h"

namespace framework {
namespace {

// Our screens are dense, so nearness counts for more than a straight line.
constexpr float NearnessWeight = 4;
constexpr Vec2 TestedPoints[] = {{0.5f, 0.5f}, {0.2f, 0.8f}, {0.8f, 0.2f}};
// The finger points at the lower right, clear of the label.
constexpr Vec2 FingerPlace{0.86f, 0.24f};
constexpr float SlideTime = 0.5f;
constexpr float ScrollTime = 0.15f, ScrollShare = 0.4f;
// Long enough for a new screen's controls to have registered.
constexpr float KeeperPatience = 0.15f;

// The distance along the list from its start.
float Along(const ScrollView& list, Vec2 way) {
    return list.horizontal ? way.x : -way.y;
}

// In the topmost layer that has one: the marked control, or else the first.
FocusItem* FindUsable(std::vector<FocusContainer> containers) {
    std::ranges::stable_sort(containers, std::greater(), [](const auto& each) { return each.Root->PriorityLevel; });
    for (FocusContainer& container : containers) {
        std::ranges::stable_partition(container.Items, [](const FocusItem* item) { return item->FirstFocus; });
        const auto found =
            std::ranges::find_if(container.Items, [](const FocusItem* item) { return item->IsActive(); });
        if (found != container.Items.end()) return *found;
    }
    return nullptr;
}

}  // namespace

FocusControl::FocusControl() {
    DisWeight = NearnessWeight;
}

void FocusControl::OnEnable() {
    FocusItem::OnEnable();
    shownAt = Time::RealNow();
}

bool FocusControl::IsActive() const {
    return FocusItem::IsActive() && (IsUncovered() || IsSlidingIn());
}

// Grey is no sign here: the languages that are not chosen are grey too.
bool FocusControl::LooksUsable() const {
    const Button* button = GetObject()->Get<Button>();
    return !button || button->interactable;
}

const Object* FocusControl::HitAt(Vec2 world) {
    const Drawable* hit = SceneWalk::HitTest(Camera::WorldToScreen(world));
    return hit ? hit->GetObject() : nullptr;
}

// A control that is scrolled out of view is within reach as long as its list is.
bool FocusControl::IsUncovered() const {
    const Object* wanted = GetObject();
    Rect area = wanted->WorldRect();
    if (ScrollView* list = wanted->GetInParents<ScrollView>()) {
        const Rect view = list->Viewport()->WorldRect();
        if (!view.Contains(area.Center())) std::tie(wanted, area) = std::pair(list->Viewport(), view);
    }
    return std::ranges::any_of(TestedPoints, [&](Vec2 fraction) {
        const Object* hit = HitAt(area.At(fraction));
        return hit && hit->IsInside(wanted);
    });
}

// The focus is chosen while a dialog is still off the side of the screen. What stays out there is parked.
bool FocusControl::IsSlidingIn() const {
    if (Time::RealNow() - shownAt > SlideTime || !Root || Root->PriorityLevel < 1) return false;
    return !Root->GetObject()->WorldRect().Contains(GetFocusPos(true));
}

// OK is a whole tap, so that a button gives under it.
void FocusControl::OnPointerDown() {
    isPressed = AcceptsClicks() && CanBePressed();
    if (isPressed) SendPointerEvent(*GetObject(), &PointerHandler::OnPointerDown);
}

void FocusControl::Release() {
    if (std::exchange(isPressed, false)) SendPointerEvent(*GetObject(), &PointerHandler::OnPointerUp);
}

void FocusControl::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    Release();
}

void FocusControl::DoPointerClick() {
    Release();
    if (!CanBePressed()) return;
    // It is here that the focus should come back to, and not to the screen's green button.
    for (FocusItem* other : FocusManager::Ins().CurrentFocusItems().value_or(FocusItems())) {
        if (other) other->ReleaseFirst();
    }
    FocusItem::DoPointerClick();
}

Vec2 FocusControl::GetFocusPos(bool ownRectOnly) const {
    if (ownRectOnly || (ForceFocusPos && ForceFocusPos->IsActive())) return FocusItem::GetFocusPos(ownRectOnly);
    return Target->WorldRect().At(FingerPlace) + OffsetPos;
}

// Along a list the focus stays inside up to its end, even where the rows have nothing to press.
FocusItem* FocusControl::Get(FocusDirType direction, const std::optional<FocusItems>& candidates) {
    ScrollView* list = GetObject()->GetInParents<ScrollView>();
    if (!candidates || !list || Along(*list, DirectionVector(direction)) == 0 || IsDisabled(direction))
        return FocusItem::Get(direction, candidates);

    FocusItems inside = *candidates;
    std::erase_if(inside,
                  [&](const FocusItem* item) { return !item || !item->GetObject()->IsInside(list->Content()); });
    FocusItem* next = FocusItem::Get(direction, inside);
    return next != this || Scroll(*list, direction) ? next : FocusItem::Get(direction, candidates);
}

// False at the end of the list.
bool FocusControl::Scroll(ScrollView& list, FocusDirType direction) {
    const float sign = Along(list, DirectionVector(direction));
    const int axis = list.horizontal ? 0 : 1;
    const float view = list.Viewport()->Size()[axis], range = list.Content()->Size()[axis] - view;
    if ((sign > 0 ? range - list.Offset() : list.Offset()) < 1 || !IsActive()) return false;
    list.GlideTo(list.Offset() + sign * view * ScrollShare, ScrollTime);
    return true;
}

void FocusControl::OnFocused() {
    FocusItem::OnFocused();
    ScrollView* list = GetObject()->GetInParents<ScrollView>();
    if (!list || !GetObject()->IsInside(list->Content())) return;
    // In the middle, so that the rows on both sides can be seen, and exist.
    const Object& view = *list->Viewport();
    const Vec2 fromMiddle = view.ToLocal(GetFocusPos(true)) - view.LocalRect().Center();
    list->GlideTo(list->Offset() + Along(*list, fromMiddle), ScrollTime);
}

void FocusKeeper::OnLateUpdate() {
    FocusManager& manager = FocusManager::Ins();
    const FocusItem* current = manager.CurrentFocusItem();
    if (!manager.LastFocusContainer()) return;
    if (current && current->IsActive()) {
        idleTime = 0;
        // A screen that opened under a cover got its focus blindly.
        if (!std::exchange(wasAllCovered, false) || current->FirstFocus) return;
        if (FocusItem* usable = FindUsable(manager.Containers); usable && usable->FirstFocus) manager.Focus(usable);
        return;
    }
    idleTime += Time::RealDelta();
    if (idleTime < KeeperPatience) return;
    idleTime = 0;
    FocusItem* usable = FindUsable(manager.Containers);
    wasAllCovered = !usable;
    if (usable) manager.Focus(usable);
}

}  // namespace framework
