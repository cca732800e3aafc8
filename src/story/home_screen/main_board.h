// The home screen, the base page of the menu stack.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace story {

class MainBoard : public framework::SingleUiBehaviour<MainBoard> {
public:
    static void Show();
    // For dialogs that return straight to the home screen.
    static framework::UIGroup Group();
};

}  // namespace story
