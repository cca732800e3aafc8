// Asks before the back key leaves the game.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace client {

class ExitGameDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<ExitGameDialog>& type);
    static void Show();

private:
    void OnBtnQuitClick();
};

}  // namespace client
