/*
 * Changes how a control answers the arrows, the OK key or typing. The first two classes override
 * Get, to pick the next control from a list set for each direction or to leave some candidates
 * out. FocusItemPress repeats its click while the key is held, and its routine and the release
 * share isDown to agree on who clicks. FocusInputItem guards a field's text while it has the focus
 * but is not being edited.
 */
#include "framework/ui/focus/focus_variants.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "framework/ui/focus/focus_manager.h"

namespace framework {

void FocusItemMulti::Describe(Type<FocusItemMulti>& type) {
    type.Base<FocusItem>();
    type.Field("Lefts", &FocusItemMulti::Lefts);
    type.Field("Rights", &FocusItemMulti::Rights);
    type.Field("Ups", &FocusItemMulti::Ups);
    type.Field("Downs", &FocusItemMulti::Downs);
}

FocusItem* FocusItemMulti::Get(FocusDirType direction, const std::optional<FocusItems>& candidates) {
    const FocusItems& listed = ByDirection(direction, Lefts, Rights, Ups, Downs);
    if (!candidates || IsDisabled(direction) || Neighbour(direction) || listed.empty())
        return FocusItem::Get(direction, candidates);
    ReleaseFirst();
    // List order decides, not distance: with an inactive A before an active B, B is returned. If
    // none is active the result is null, which takes the focus away.
    const auto found = std::ranges::find_if(listed, [](const FocusItem* item) { return item && item->IsActive(); });
    return found == listed.end() ? nullptr : found->Get();
}

void FocusItemWithExcept::Describe(Type<FocusItemWithExcept>& type) {
    type.Base<FocusItem>();
    type.Field("LeftExcept", &FocusItemWithExcept::LeftExcept);
    type.Field("RightExcept", &FocusItemWithExcept::RightExcept);
    type.Field("UpExcept", &FocusItemWithExcept::UpExcept);
    type.Field("DownExcept", &FocusItemWithExcept::DownExcept);
}

FocusItem* FocusItemWithExcept::Get(FocusDirType direction, const std::optional<FocusItems>& candidates) {
    if (!candidates || IsDisabled(direction)) return this;
    // A fixed neighbour wins even if it is on the except list.
    if (FocusItem* neighbour = Neighbour(direction)) return neighbour;
    FocusItems others = *candidates;
    for (const FocusItem* excepted : ByDirection(direction, LeftExcept, RightExcept, UpExcept, DownExcept))
        std::erase(others, excepted);
    return FocusItem::Get(direction, others);
}

void FocusItemPress::Describe(Type<FocusItemPress>& type) {
    type.Base<FocusItem>();
    type.Field("needWaitforSec", &FocusItemPress::needWaitforSec);
    type.Field("perSec", &FocusItemPress::perSec);
}

void FocusItemPress::OnPointerDown() {
    if (!AcceptsClicks()) return;
    isLoseFocus = false;
    repeating.Stop();
    repeating = Start(Repeat());
}

// It counts from the press, so that frames of any length give the same rate.
Routine FocusItemPress::Repeat() {
    // With needWaitforSec 0.5 and perSec 10 the clicks are due 0.5, 0.6 and 0.7 s after the press,
    // and a late frame shortens the next wait. A perSec below 1 counts as 1, which also avoids a
    // division by zero.
    for (double due = Time::Now() + needWaitforSec;; due += 1.0 / std::max(perSec, 1)) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        OnDown();
    }
}

void FocusItemPress::OnDown() {
    if (isLoseFocus) return;
    SendPointerClick(*GetObject());
    isDown = true;
    NoteClick();
}

void FocusItemPress::OnPointerUp() {
    if (!AcceptsClicks()) return;
    // This has to be read before Stop ends the routine. A key let go before the first repeat
    // clicks once here; after a repeat the release adds no click.
    const bool hasRepeated = repeating.IsRunning() && isDown;
    repeating.Stop();
    if (!hasRepeated) OnDown();
    isDown = false;
}

void FocusItemPress::OnLostFocuse() {
    if (!FocusManager::Ins().ClickEnable) return;
    OnLoseFocus();
    repeating.Stop();
    isDown = false;
    isLoseFocus = true;
}

void FocusInputItem::Describe(Type<FocusInputItem>& type) {
    type.Base<FocusItem>();
    type.Field("inputItem", &FocusInputItem::inputItem);
}

void FocusInputItem::OnCreate() {
    FocusItem::OnCreate();
    if (!inputItem) inputItem = GetObject()->Get<InputField>();
}

void FocusInputItem::OnFocused() {
    FocusItem::OnFocused();
    isFoucsed = true;
    strInput = inputItem->GetText();
}

void FocusInputItem::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    isFoucsed = false;
}

void FocusInputItem::OnLateUpdate() {
    if (!isFoucsed) return;
    if (inputItem->IsEditing()) {
        strInput = inputItem->GetText();
    } else {
        // This runs in every late update while the field is not being edited, so text that
        // anything else sets during the focus is put back to strInput.
        inputItem->SetText(strInput);
    }
}

}  // namespace framework
