// Buttons that also answer the back key.
#pragma once

#include "engine/input/pointer.h"
#include "framework/ui/stack/back_key.h"

namespace framework {

// Closes the menu stack's current group.
class MenuBackBtn : public Component, public PointerHandler, public BackKeyHandler {
public:
    static void Describe(Type<MenuBackBtn>& type);

    void OnPointerClick(const PointerEvent& event) override;
    bool OnBackKey() override;

private:
    bool respondToEscapeKey = true;
};

// For a close button with a handler of its own: the back key clicks the Button on this object.
class BackKeyBtn : public Component, public BackKeyHandler {
public:
    bool OnBackKey() override;
};

}  // namespace framework
