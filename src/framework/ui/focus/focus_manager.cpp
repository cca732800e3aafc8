/*
 * Holds the registered controls in one container per FocusRoot and lets a single control, current,
 * have the focus. Registering or removing a control does not choose at once: UpdateList sets
 * needUpdate a frame later, and OnLateUpdate then passes the result of Choose to Focus. Arrow keys
 * go through Move straight to Focus, unless nothing has the focus. SetEnable(true) has to come
 * before the controls register, because Register and UnRegister return at once while the manager
 * is off.
 */
#include "framework/ui/focus/focus_manager.h"

#include "framework/common/lasting_object.h"
#include "framework/ui/focus/focus_finger.h"
#include "framework/ui/focus/focus_keys.h"

namespace framework {

FocusManager& FocusManager::Ins() {
    return Lasting<FocusManager>("FocusManager(AUTO)");
}

void FocusManager::OnCreate() {
    GetObject()->Add<FocusInputListener>();
}

void FocusManager::SetEnable(bool enable) {
    if (enable && !isOn) InitFocus();
    isOn = enable;
}

void FocusManager::InitFocus() {
    OnLoseFocus();
    ClickEnable = BackEnable = CanUpdate = true;
    // The listeners are added once only; after switching off and on again, a second set would make
    // one arrow press move twice.
    if (std::exchange(isListening, true)) return;

    FocusInputListener& keys = *FocusInputListener::Ins();
    Listen(keys.OnLeft, [this] { Move(FocusDirType::Left); });
    Listen(keys.OnRight, [this] { Move(FocusDirType::Right); });
    Listen(keys.OnUp, [this] { Move(FocusDirType::Up); });
    Listen(keys.OnDown, [this] { Move(FocusDirType::Down); });
    Listen(keys.OnPointerDown, [this] {
        if (current) current->OnPointerDown();
    });
    Listen(keys.OnPointerUp, [this] {
        if (current) current->OnPointerUp();
    });
    Listen(keys.OnBackDown, [this] {
        if (FocusCancelItem* item = AnsweringCancelItem()) item->OnBackDown();
    });
    Listen(keys.OnBackUp, [this] {
        if (FocusCancelItem* item = AnsweringCancelItem()) item->OnBackUp();
    });
    Listen(keys.OnMenu, [this] {
        if (!MenuItems.empty()) MenuItems.back()->OnMenu();
    });
    Listen(keys.OnHome, [this] {
        if (!HomeItems.empty()) HomeItems.back()->OnHome();
    });
    OnGetFocus.Add(this, [](FocusItem* item) {
        if (FocusFinger::Ins()) FocusFinger::Ins()->Follow(item);
    });
}

void FocusManager::Listen(Event<>& key, Action action) {
    key.Add(this, [this, action = std::move(action)] {
        if (isOn) action();
    });
}

void FocusManager::Register(FocusRoot* root, FocusItem* item, const Action& onDone) {
    if (!isOn) return;
    if (root) {
        auto container = std::ranges::find(Containers, root, [](const FocusContainer& c) { return c.Root.Get(); });
        if (container == Containers.end()) container = Containers.insert(container, {root});
        if (item && !std::ranges::count(container->Items, item, &Ref<FocusItem>::Get)) container->Items.push_back(item);
    }
    if (onDone) onDone();
    Start(UpdateList());
}

void FocusManager::UnRegister(const FocusRoot* root, const FocusItem* item) {
    if (!isOn) return;
    for (FocusContainer& container : Containers) {
        if (container.Root == root) std::erase(container.Items, item);
    }
    std::erase_if(Containers, [](const FocusContainer& container) { return container.Items.empty(); });
    // A control that goes between its two waits must not leave the choice switched off.
    CanUpdate = true;
    Start(UpdateList());
}

Routine FocusManager::UpdateList() {
    co_await NextFrame();
    // Registrations of the same frame set this one flag, so a screen full of controls leads to one
    // choice. With CanUpdate false the flag is cleared and the focus stays where it is.
    needUpdate = CanUpdate;
}

void FocusManager::Focus(FocusItem* item) {
    if (item == current) return;
    // The item is held by a Ref and tested again below, since OnLostFocuse can run handlers that
    // destroy it. current changes between the two calls, so OnFocused already finds the new
    // control in CurrentFocusItem.
    const Ref<FocusItem> next = item;
    if (current) current->OnLostFocuse();
    current = next;
    if (next) next->OnFocused();
    next ? OnGetFocus(next) : OnLoseFocus();
}

const FocusContainer* FocusManager::LastFocusContainer() {
    for (FocusContainer& container : Containers) std::erase(container.Items, nullptr);
    std::erase_if(Containers,
                  [](const FocusContainer& container) { return !container.Root || container.Items.empty(); });

    const FocusContainer* last = nullptr;
    for (const FocusContainer& container : Containers) {
        // With >= the later container wins a tie: levels 0, 2 and 2 give the third.
        if (!last || container.Root->PriorityLevel >= last->Root->PriorityLevel) last = &container;
    }
    return last;
}

std::optional<FocusItems> FocusManager::LastFocusItems() {
    const FocusContainer* last = LastFocusContainer();
    if (!last) return std::nullopt;
    const FocusRoot& root = *last->Root;
    // Layers are joined only when the top one is below level 1: two roots with RootLayer 3 and
    // level 0 pool their controls, while a top root at level 1 offers just its own.
    return root.RootLayer != 0 && root.PriorityLevel < 1 ? ItemsOfLayer(root.RootLayer) : last->Items;
}

std::optional<FocusItems> FocusManager::CurrentFocusItems() const {
    if (!current || !current->Root) return std::nullopt;
    if (const int layer = current->Root->RootLayer) {
        const FocusItems items = ItemsOfLayer(layer);
        return items.empty() ? std::nullopt : std::optional(items);
    }
    for (const FocusContainer& container : Containers) {
        if (container.Root == current->Root) return container.Items;
    }
    return std::nullopt;
}

FocusItems FocusManager::ItemsOfLayer(int rootLayer) const {
    FocusItems items;
    for (const auto& [root, own] : Containers) {
        if (root && root->RootLayer == rootLayer) items.insert(items.end(), own.begin(), own.end());
    }
    return items;
}

void FocusManager::OnLateUpdate() {
    if (!std::exchange(needUpdate, false) || !isOn) return;
    FocusItem* chosen = Choose();
    if (chosen) chosen->UseLerpEffect = false;
    Focus(chosen);
}

// The order is an active control with ForceFirstFocus, the current control if the list still has
// it, an active one marked as first, then the front of the list. The list is never empty here,
// since LastFocusContainer drops empty containers, so front() has something to return.
FocusItem* FocusManager::Choose() {
    const std::optional<FocusItems> items = LastFocusItems();
    if (!items) return nullptr;
    for (FocusItem* item : *items) {
        if (item->ForceFirstFocus && item->IsActive()) return item;
    }
    if (std::ranges::count(*items, current.Get(), &Ref<FocusItem>::Get)) return current;
    for (FocusItem* item : *items) {
        if ((item->FirstFocus || ContainsFirstFocus(item->EncodeString())) && item->IsActive()) return item;
    }
    return items->front();
}

void FocusManager::Move(FocusDirType direction) {
    if (current) {
        Focus(current->Get(direction, CurrentFocusItems()));
    } else {
        // Without a focus an arrow only asks for a choice, which OnLateUpdate makes; it does not
        // also move on from the chosen control.
        needUpdate = CanUpdate;
    }
}

// Behind a shield, only a cancel item of the active layer answers.
FocusCancelItem* FocusManager::AnsweringCancelItem() {
    if (CancelItems.empty()) return nullptr;
    FocusCancelItem* item = CancelItems.back();
    const FocusContainer* last = LastFocusContainer();
    // Only the item enabled last is looked at. If it belongs to another layer while a shield is
    // up, Back does nothing, and older cancel items are not tried.
    return ShieldCancelItems.empty() || (last && last->Root == item->Root) ? item : nullptr;
}

}  // namespace framework
