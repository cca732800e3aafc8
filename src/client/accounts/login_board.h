// What lies over the title picture. It signs the player in as soon as it shows, and stays until that has worked.
#pragma once

#include "framework/json/json.h"
#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Toggle;
}

namespace client {

class LoginBoard : public framework::SingleUiBehaviour<LoginBoard>, public framework::BackKeyHandler {
public:
    static void Describe(engine::Type<LoginBoard>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

private:
    bool OnBackKey() override;

    void DoLogin();
    void DoPrivacy();
    void OnLogin(const std::optional<framework::JObject>& loginData);
    void SetWaiting(bool waiting);

    engine::Ref<engine::Toggle> togPrivacy;
    // The button and the toggle, which step aside while a login is under way.
    engine::Ref<engine::Object> controls;
    bool isWaiting = false;
};

}  // namespace client
