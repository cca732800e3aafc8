// Takes a redeem code to the game's server, and pays out what that answers.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class InputField;
}

namespace client {

class CDKeyDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<CDKeyDialog>& type);
    static void Show();

private:
    void OnUIClose() override;
    void OnCdKeyClick();

    engine::Ref<engine::InputField> inputField;
    bool isBusy = false;
};

}  // namespace client
