// Signs the player in: through our account service where that is in use, and otherwise through the host.
#pragma once

#include "client/accounts/quro_pass_login.h"
#include "client/core/base_module.h"

namespace client {

class LoginModule : public BaseModule {
public:
    // With the account service, the next module waits for the answer to the automatic login.
    void Init(engine::Action done) override;

    void Login(bool isAuto, LoginCallback callback);
    void Logout();
    void OpenUserCenter();

    std::optional<framework::JObject> LoginData;

private:
    // The saved game belongs to the device and not to the account, so there is nothing to undo.
    void DoLogout() {}
    void OnAutoLogin(const std::optional<framework::JObject>& answer, const engine::Action& done);
};

}  // namespace client
