// Asks whether to start the running level again.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

class ReplayGameDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<ReplayGameDialog>& type);
    static void Show();

private:
    void OnBtnReplayClick();
};

}  // namespace match3
