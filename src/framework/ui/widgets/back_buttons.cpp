/*
 * Gives the back key the effect of a click, either by going back in the menu stack or by running
 * the onClick of the Button beside it. OnBackKey returns whether it acted.
 */
#include "framework/ui/widgets/back_buttons.h"

#include "engine/assets/type.h"
#include "engine/ui/button.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {

void MenuBackBtn::Describe(Type<MenuBackBtn>& type) {
    type.Field("respondToEscapeKey", &MenuBackBtn::respondToEscapeKey);
}

void MenuBackBtn::OnPointerClick(const PointerEvent&) {
    ModMenu::Ins()->Back();
}

bool MenuBackBtn::OnBackKey() {
    if (respondToEscapeKey) ModMenu::Ins()->Back();
    return respondToEscapeKey;
}

bool BackKeyBtn::OnBackKey() {
    const Button* button = GetObject()->Get<Button>();
    // A button that could not be clicked to any effect leaves the key unused.
    if (!button || !button->interactable || button->onClick.IsEmpty()) return false;
    button->onClick();
    return true;
}

}  // namespace framework
