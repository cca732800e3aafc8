/*
 * Grants the items while it opens and then lists them; closing only plays an animation and removes
 * the pages, so it has no bearing on what the player gets.
 */
#include "economy/rewards/get_item_dialog.h"

#include "economy/rewards/item_icon.h"
#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace framework;

namespace {

constexpr float CloseDelay = 1;

}  // namespace

void GetItemDialog::Describe(Type<GetItemDialog>& type) {
    type.Field("gridParent", &GetItemDialog::gridParent);
    type.Field("template", &GetItemDialog::pattern);
    type.Field("anim", &GetItemDialog::anim);
    type.Handler("OnUIShowArgs", &GetItemDialog::OnUIShowArgs);
    type.Handler("Back", &GetItemDialog::Back);
}

void GetItemDialog::Show(std::vector<Item> items, bool isDouble, bool isAutoClose) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/GetItemDialog"}, std::move(items), isDouble, isAutoClose);
}

void GetItemDialog::OnUIShowArgs(const std::vector<Item>& items, bool isDouble, bool isAutoClose) {
    for (const Item& item : items) {
        // This grant comes on top of the usual one, so an item shown as 5 credits 10.
        if (isDouble) item.GetThis();
        item.GetThis();
    }
    ItemIcon::List(*pattern, gridParent, items);
    // Closing starts at once here, so the pop-up stays for CloseDelay seconds.
    if (isAutoClose) Back();
}

void GetItemDialog::Back() {
    // Repeated presses would otherwise schedule several closes of the same group.
    if (std::exchange(isClosing, true)) return;
    anim->Play("Leave");
    // Not on this object, whose timers would stop if a page covered it meanwhile.
    Timer::Schedule([group = OwnGroup()] { group.BackThis(); }, CloseDelay);
}

bool GetItemDialog::OnBackKey() {
    // The key takes the same animated way out, and true is returned even when closing has already
    // begun.
    Back();
    return true;
}

}  // namespace economy
