// Music and sound, and the ways to the language choice, the redeem code and the feedback page.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace client {

class SettingDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<SettingDialog>& type);
    static void Show();

private:
    void OnUIClose() override;

    void OnLangClick();
    void OnCDKeyClick();
    void OnUserFeedbackClick();
};

}  // namespace client
