/*
 * Decides where the focus goes from a control in a given direction, and turns a press into pointer
 * events. Controls register with the focus manager under their root after a short wait and leave
 * it when disabled. For a move, Get prefers a neighbour set by hand and otherwise scores the
 * candidates. FirstFocus marks the control to come back to: a click sets it, and a move away
 * clears it.
 */
#include "framework/ui/focus/focus_item.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "framework/ui/focus/focus_manager.h"
#include "framework/ui/widgets/grey_tool.h"

namespace framework {
namespace {

constexpr float LeastNearnessForBonus = 1.1f;

bool TakesPointer(const Object& object) {
    return std::ranges::any_of(object.GetAll<Drawable>(), &Drawable::hit);
}

}  // namespace

Vec2 DirectionVector(FocusDirType direction) {
    // Up is positive y, as in world space, where the search compares positions.
    return ByDirection(direction, Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1));
}

void SendPointerEvent(const Object& object, void (PointerHandler::*hook)(const PointerEvent&)) {
    if (object.IsMarkedForDestruction()) return;
    const Vec2 world = object.WorldRect().Center();
    const PointerEvent event{.screen = Camera::WorldToScreen(world), .world = world, .pressWorld = world};
    // The receivers are collected before the first hook runs, because a hook may add, remove or
    // disable components on this very object.
    std::vector<Ref<Component>> receivers;
    for (Component* component : object.GetAll<Component>()) {
        if (component->IsActiveAndEnabled()) receivers.emplace_back(component);
    }
    for (Component* receiver : receivers) {
        if (auto* handler = dynamic_cast<PointerHandler*>(receiver)) Guarded([&] { (handler->*hook)(event); });
    }
}

void FocusRoot::Describe(Type<FocusRoot>& type) {
    type.Field("PriorityLevel", &FocusRoot::PriorityLevel);
    type.Field("RootLayer", &FocusRoot::RootLayer);
}

void FocusItem::Describe(Type<FocusItem>& type) {
    type.Field("ForceFirstFocus", &FocusItem::ForceFirstFocus);
    type.Field("FirstFocus", &FocusItem::FirstFocus);
    type.Field("TraceFirstFocus", &FocusItem::TraceFirstFocus);
    type.Field("Root", &FocusItem::Root);
    type.Field("Target", &FocusItem::Target);
    type.Field("OffsetPos", &FocusItem::OffsetPos);
    type.Field("ForceFocusPos", &FocusItem::ForceFocusPos);
    type.Field("IsShowEffect", &FocusItem::IsShowEffect);
    type.Field("UseLerpEffect", &FocusItem::UseLerpEffect);
    type.Field("IgnoreAlpha", &FocusItem::IgnoreAlpha);
    type.Field("DisWeight", &FocusItem::DisWeight);
    type.Field("AngleWeight", &FocusItem::AngleWeight);
    type.Field("RootWeight", &FocusItem::RootWeight);
    type.Field("Dot", &FocusItem::Dot);
    type.Field("DisableLeft", &FocusItem::DisableLeft);
    type.Field("DisableRight", &FocusItem::DisableRight);
    type.Field("DisableUp", &FocusItem::DisableUp);
    type.Field("DisableDown", &FocusItem::DisableDown);
    type.Field("Left", &FocusItem::Left);
    type.Field("Right", &FocusItem::Right);
    type.Field("Up", &FocusItem::Up);
    type.Field("Down", &FocusItem::Down);
    type.Field("OnLoseFocus", &FocusItem::OnLoseFocus);
    type.Field("OnGetFocus", &FocusItem::OnGetFocus);
    type.Field("isActive", &FocusItem::isActive);
}

void FocusItem::OnCreate() {
    if (!Target) Target = GetObject();
    Scene::Get().loaded.Add(this, [this](const std::string&) {
        // The qualified call skips overrides of IsActive, so a control that is merely covered
        // during loading still registers.
        if (FocusItem::IsActive()) Start(RegisterSoon());
    });
}

void FocusItem::OnDisable() {
    FocusManager::Ins().UnRegister(Root, this);
}

// The waits keep the manager from choosing until all the controls that appeared together have registered.
Routine FocusItem::RegisterSoon() {
    co_await NextFrame();
    FocusManager::Ins().CanUpdate = false;
    co_await NextFrame();
    FindRoot();
    // A control disabled during the wait registers null instead of itself, but still hands over
    // the callback that lets the manager update again.
    FocusManager::Ins().Register(Root, IsEnabled() ? this : nullptr, [] { FocusManager::Ins().CanUpdate = true; });
}

void FocusItem::FindRoot() {
    // A root assigned beforehand wins over the one found among the parents.
    if (!Root) Root = GetObject()->GetInParents<FocusRoot>();
}

bool FocusItem::IsActive() const {
    return IsActiveAndEnabled() && isActive && LooksUsable();
}

bool FocusItem::LooksUsable() const {
    const Image* image = GetObject()->Get<Image>();
    // Without an image there is nothing to judge by, and the control counts as usable.
    if (!image) return true;
    // A button's picture leaves the pointer to a hit area beside it.
    if (!TakesPointer(*GetObject()) || GreyTool::IsGrey(image)) return false;
    const AlphaGroup* group = GetObject()->Get<AlphaGroup>();
    // IgnoreAlpha skips the image's alpha and the group's alike. Only a group on this same object
    // is looked at, not those of its parents.
    return IgnoreAlpha || (image->color.a > 0 && (!group || group->alpha > 0));
}

// Returning this means that the focus stays. An active neighbour set by hand is taken without
// scoring. FirstFocus is released even when the search finds nothing, but not when the direction
// is disabled or there are no candidates.
FocusItem* FocusItem::Get(FocusDirType direction, const std::optional<FocusItems>& candidates) {
    if (!candidates || IsDisabled(direction)) return this;
    FocusItem* next = Neighbour(direction);
    if (!next) next = Search(*candidates, DirectionVector(direction));
    ReleaseFirst();
    return next ? next : this;
}

// Nearness and direction add up, so a close control off to the side can beat a distant one
// straight ahead. With DisWeight 4 and AngleWeight 1, leaving out the bonuses, one 2 units
// straight ahead scores 4 / 2 + 1 = 3, while one 1 unit away at 60 degrees scores 4 + 0.5 = 4.5,
// provided LeastDot admits it.
FocusItem* FocusItem::Search(const FocusItems& candidates, Vec2 direction) const {
    const Vec2 own = GetFocusPos(true);
    FocusItem* best = nullptr;
    // Only a score above 0 can win, and of equal scores the earlier candidate is kept.
    float bestScore = 0;
    for (FocusItem* candidate : candidates) {
        if (!candidate || candidate == this) continue;
        const Vec2 way = candidate->GetFocusPos(true) - own;
        const float distance = glm::length(way);
        // At distance 0 the division would give NaN, so such a point gets a dot of 0.
        const float dot = distance > 0 ? glm::dot(direction, way / distance) : 0;
        // The direction is tested first, which spares candidates on the wrong side the call to
        // IsActive; overrides may make that costly.
        if (dot <= LeastDot() || !candidate->IsActive()) continue;
        if (distance == 0) {
            Log::Error("找到完全重合的点，跳过{}", candidate->GetObject()->Name());
            continue;
        }
        float score = DisWeight / distance + AngleWeight * dot;
        if (dot > InLineDot) score += InLineBonus(*candidate, distance);
        if (candidate->Root == Root) score += RootWeight;
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

float FocusItem::InLineBonus(const FocusItem& candidate, float distance) const {
    // The nearness must exceed 1.1, so with DisWeight 4 the bonus ends at about 3.6 units.
    return DisWeight / distance > LeastNearnessForBonus && IsRelated(candidate) ? SiblingBonus : 0;
}

bool FocusItem::IsRelated(const FocusItem& other) const {
    const Object* parent = other.GetObject()->Parent();
    // Siblings count as related, and so do direct children of this control.
    return parent == GetObject()->Parent() || parent == GetObject();
}

bool FocusItem::IsDisabled(FocusDirType direction) const {
    return ByDirection(direction, DisableLeft, DisableRight, DisableUp, DisableDown);
}

FocusItem* FocusItem::Neighbour(FocusDirType direction) const {
    FocusItem* neighbour = ByDirection(direction, Left, Right, Up, Down);
    // An inactive neighbour is reported as none, which sends Get on to the search.
    return neighbour && neighbour->IsActive() ? neighbour : nullptr;
}

Vec2 FocusItem::GetFocusPos(bool ownRectOnly) const {
    const bool isForced = !ownRectOnly && ForceFocusPos && ForceFocusPos->IsActive();
    return (isForced ? ForceFocusPos.Get() : GetObject())->WorldRect().Center() + OffsetPos;
}

void FocusItem::OnFocused() {
    // ClickEnable holds back the event alone; typing in a text field ends either way.
    if (FocusManager::Ins().ClickEnable) OnGetFocus();
    EndTyping();
}

void FocusItem::EndTyping() {
    if (InputField* field = InputField::Editing()) field->EndEditing();
}

void FocusItem::OnLostFocuse() {
    if (FocusManager::Ins().ClickEnable) OnLoseFocus();
}

bool FocusItem::AcceptsClicks() const {
    return IsShowEffect && FocusManager::Ins().ClickEnable;
}

void FocusItem::DoPointerClick() {
    if (AcceptsClicks()) SendPointerClick(*GetObject());
    // Noted even when no click was sent, so the manager may update again and the focus can return
    // here.
    NoteClick();
}

void FocusItem::NoteClick() {
    FocusManager::Ins().CanUpdate = true;
    HoldFirst();
}

void FocusItem::HoldFirst() {
    FirstFocus = true;
    if (TraceFirstFocus) FocusManager::Ins().AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
    FirstFocus = false;
    if (TraceFirstFocus) FocusManager::Ins().RemoveFirstFocus(EncodeString());
}

// The key joins the names of root, grandparent, parent and object without separators: "Menu",
// "List", "Row" and "Buy" give "MenuListRowBuy". A missing ancestor adds nothing. HoldFirst and
// ReleaseFirst must see the same names, or the entry added is not the one removed.
std::string FocusItem::EncodeString() const {
    const auto nameOf = [](const Object* object) { return object ? object->Name() : std::string(); };
    const Object* parent = GetObject()->Parent();
    return nameOf(Root ? Root->GetObject() : nullptr) + nameOf(parent ? parent->Parent() : nullptr) + nameOf(parent) +
           GetObject()->Name();
}

}  // namespace framework
