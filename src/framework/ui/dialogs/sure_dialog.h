// Asks whether the player is sure. Saying yes leaves it open: closing is up to the callback.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace framework {

class SureDialog : public SingleUiBehaviour<SureDialog> {
public:
    static void Describe(Type<SureDialog>& type);
    static void Show(Action callBack);

    void OnUIShow(UIArgs args) override;

private:
    void OnClickOk();

    Action callBack;
};

}  // namespace framework
