// Asks, over the start dialog, whether to pass over a level's hard form.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

class SkipLevelDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<SkipLevelDialog>& type);
    static void Show();

private:
    void OnBtnSureClick();
};

}  // namespace match3
