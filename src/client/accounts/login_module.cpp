/*
 * Decides from the configuration whether the account service or the host's native module handles a
 * login, and keeps the account data that the service returns. Init has to run before the other
 * methods, since it may switch the service on and it opens the session with the app's ID.
 */
#include "client/accounts/login_module.h"

#include "client/accounts/quro_pass_ui.h"
#include "client/core/client.h"
#include "client/core/defines.h"
#include "client/native/native_module.h"

namespace client {

using namespace framework;

void LoginModule::Init(Action done) {
    Client::Ins->Native->RegisterEvent(Defines::LogoutEvent, this, [this](const NativeReply&) { DoLogout(); });

    ClientConfig& config = Client::Ins->Config;
    // A stored user name turns the service on even where the configuration has it off, so a player
    // who has signed in there before stays with it.
    if (!QuroPassLogin::Username().empty()) config.UseQuro = true;
    if (!config.UseQuro) return done();

    QuroPassLogin::SetAppID(config.QuroAppID);
    QuroPassLogin::AutoLogin(
        Bind(this, [this, done](const std::optional<JObject>& answer) { OnAutoLogin(answer, done); }));
}

void LoginModule::OnAutoLogin(const std::optional<JObject>& answer, const Action& done) {
    LoginData = answer;
    // The data is in place before the next module starts, and that module does not wait for the
    // card form opened below.
    done();
    if (LoginData && !QuroPassLogin::Current().isBindCard) {
        QuroPassUI::Show(Client::Ins->Config.QuroAppID, {}, QuroPassUIType::BindCard);
    }
}

void LoginModule::Login(bool isAuto, LoginCallback callback) {
    if (!Client::Ins->Config.UseQuro) {
        NativeModule& native = *Client::Ins->Native;
        return native.Login({{"autoVisitor", isAuto}, {"deviceid", native.GetDeviceID()}}, callback);
    }
    const auto onLogin = [this, callback = std::move(callback)](const std::optional<JObject>& answer) {
        // A failed or abandoned login leaves the earlier account data as it was.
        if (answer) LoginData = answer;
        if (callback) callback(answer);
    };
    QuroPassUI::Show(Client::Ins->Config.QuroAppID, Bind(this, onLogin), QuroPassUIType::Login);
}

void LoginModule::Logout() {
    Client::Ins->Native->Logout();
}

void LoginModule::OpenUserCenter() {
    if (!Client::Ins->Config.UseQuro) return Client::Ins->Native->OpenUserCenter();
    QuroPassLogin::SetAppID(Client::Ins->Config.QuroAppID);
    QuroPassLogin::OpenUserCenter();
}

}  // namespace client
