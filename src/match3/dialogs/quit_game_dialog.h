// Asks whether to leave the running level. Leaving counts as no failure, and returns no energy.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

class QuitGameDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<QuitGameDialog>& type);
    static void Show();

private:
    void OnBtnQuitClick();
};

}  // namespace match3
