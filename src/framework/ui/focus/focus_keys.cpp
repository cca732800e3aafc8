/*
 * Turns key and stick input into events, from which FocusManager's listeners make moves and
 * clicks. Each frame OnUpdate first asks whether a text field has the keys, then reads the arrows,
 * and reads the buttons only when no arrow begins. The cancel item works the other way round: it
 * waits on the manager's list until Back reaches it.
 */
#include "framework/ui/focus/focus_keys.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace framework {
namespace {

constexpr float BounceTime = 0.1f, LeastTilt = 0.1f;

}  // namespace

void FocusInputListener::OnUpdate() {
    delayTime = std::min(delayTime + Time::RealDelta(), BounceTime);
    if (IsTyping()) return;
    const Event<>* event = ReadArrows();
    if (!event) event = ReadButtons();
    if (event) (*event)();
}

// The key that ends the editing is still the field's, until it has been let go.
bool FocusInputListener::IsTyping() {
    // wasTyping is read before it is updated, so the frame in which Return is first found released
    // is still swallowed.
    const bool isEditing = Input::TextArea().has_value();
    const bool isTyping = isEditing || wasTyping;
    wasTyping = isEditing || (wasTyping && Input::IsHeld(Key::Return));
    return isTyping;
}

const Event<>* FocusInputListener::ReadArrows() {
    const auto begins = [](bool& isPushed, Key key, float tilt) {
        const bool pushed = Input::WentUp(key) || tilt >= LeastTilt;
        // The old state is swapped for the new, so a stick held at 0.5 raises one event and must
        // fall below 0.1 before it raises another. A diagonal tilt gives OnRight in one frame and
        // OnUp in the next, since an early return leaves the later flags untouched.
        return !std::exchange(isPushed, pushed) && pushed;
    };
    const Vec2 axes = Input::Axes();
    if (begins(IsRight, Key::Right, axes.x)) return &OnRight;
    if (begins(IsUp, Key::Up, axes.y)) return &OnUp;
    if (begins(IsLeft, Key::Left, -axes.x)) return &OnLeft;
    if (begins(IsDown, Key::Down, -axes.y)) return &OnDown;
    return nullptr;
}

const Event<>* FocusInputListener::ReadButtons() {
    // A press that begins and ends within one frame is a click all the same.
    if (Input::WentDown(Key::Return) && !Input::WentUp(Key::Return)) return &OnPointerDown;
    if (Input::WentUp(Key::Return) && delayTime >= BounceTime) {
        delayTime = 0;
        return &OnPointerUp;
    }
    if (Input::WentDown(Key::Escape) && !Input::WentUp(Key::Escape)) return &OnBackDown;
    if (Input::WentUp(Key::Escape)) return &OnBackUp;
    if (Input::WentUp(Key::Menu)) return &OnMenu;
    return Input::WentUp(Key::Home) ? &OnHome : nullptr;
}

void FocusCancelItem::Describe(Type<FocusCancelItem>& type) {
    type.Field("Root", &FocusCancelItem::Root);
}

void FocusCancelItem::OnEnable() {
    Start(FindRoot());
    FocusListed::OnEnable();
}

Routine FocusCancelItem::FindRoot() {
    co_await NextFrame();
    co_await NextFrame();
    if (!Root) Root = GetObject()->GetInParents<FocusRoot>();
}

void FocusCancelItem::OnBackUp() {
    if (FocusManager::Ins().ClickEnable) SendPointerClick(*GetObject());
}

}  // namespace framework
