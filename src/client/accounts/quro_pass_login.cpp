/*
 * Talks to the account service over HTTP and keeps what it learns in two places: the credentials
 * in encrypted preferences, and the app ID, open ID, token and card state in a session in memory.
 * The three kinds of login share one request and one reader of replies, which fills both places
 * before the caller hears anything. Binding a card and opening the user centre use the token from
 * that session, so they come after a login, and the app ID has to be set before any request.
 */
#include "client/accounts/quro_pass_login.h"

#include "client/accounts/qr_code_dialog.h"
#include "client/core/client.h"
#include "client/dialogs/web_page.h"
#include "client/native/native_module.h"
#include "engine/core/per_run.h"
#include "framework/resources/http_manager.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/dialogs/waiting.h"

namespace client {

using namespace framework;

namespace {

constexpr std::string_view UsernameKey = "QuroPass_Username";
constexpr std::string_view PasswordKey = "QuroPass_Password";
constexpr std::string_view UserAgreeKey = "QuroPass_UserAgree";
// NoCode stands in when a reply carries no code. It must differ from SuccessCode, or such a reply
// would pass for a success.
constexpr int SuccessCode = 0, NoCode = -1;

QuroPassLogin::Session& TheSession() {
    return PerRun<QuroPassLogin::Session>();
}

// From the host's layer alone, and over https alone: no server may send the player's password somewhere else, and
// nobody on the way may read it. Without such a setting the address has no host, and a request fails before it
// opens a socket.
std::string Address(std::string_view setting, std::string_view path) {
    return Client::Ins->Config.SecureAddress(setting).append(path);
}

// Puts the page's name behind the common path, so "license.html" ends in
// "/ucenter/user/license.html".
std::string AccountAddress(std::string_view page) {
    return Address("AccountURL", "/ucenter/user/").append(page);
}

// Never give this a password, a token, a card holder's name or number, or a whole reply.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    // The client is tested first because its configuration holds the switch for these messages.
    if (Client::Ins && Client::Ins->Config.Log) {
        Log::Info("[QuroPass] {}", fmt::format(format, std::forward<Args>(args)...));
    }
}

std::optional<JObject> ReadLoginReply(const WebResponse& response) {
    if (!response.Succeeded()) {
        Debug("RequestCallback: {}", response.error);
        CommonTip::Show(LocalizedUtil::T("GAMECLIENT_QUROPASSLOGIN_REQUESTCALLBACK_1"));
        return std::nullopt;
    }
    Debug("RequestCallback: a login reply arrived");
    const JObject reply = JObject::OptParse(response.body);
    // A reply without a code reads as -1 and fails here. The service's own message is shown if
    // there is one, and otherwise a general text.
    if (reply["code"].OptInt(NoCode) != SuccessCode) {
        CommonTip::Show(reply["msg"].OptString(LocalizedUtil::T("GAMECLIENT_QUROPASSLOGIN_REQUESTCALLBACK")));
        return std::nullopt;
    }

    const JObject data = reply["data"].OptObject();
    // A field that the reply leaves out keeps its stored value. Credentials that come back for a
    // visitor are stored in the same way, so the next AutoLogin can use them.
    QuroPassLogin::SetUsername(data["username"].OptString(QuroPassLogin::Username()));
    QuroPassLogin::SetPassword(data["password"].OptString(QuroPassLogin::Password()));
    QuroPassLogin::Session& session = TheSession();
    // Unlike the credentials, these are replaced even when the reply lacks them; nothing of an
    // earlier account remains in the session.
    session.OpenID = data["open_id"].OptString();
    session.Token = data["token"].OptString();
    session.isBindCard = data["id_card"].OptBool();
    // This is what a LoginCallback receives. It is built from the session, which therefore has to
    // be filled first.
    return JObject{{"type", QuroPassLogin::QUROPASS_NAME},
                   {"appid", session.AppID},
                   {"openid", session.OpenID},
                   {"token", session.Token}};
}

// Tells the player about a failure and returns false for it, whether the request itself failed or
// the service answered with a code other than 0.
bool ReadBindingReply(const WebResponse& response) {
    if (!response.Succeeded()) {
        Debug("BindCard Error: {}", response.error);
        CommonTip::Show(response.error);
        return false;
    }
    const JObject reply = JObject::OptParse(response.body);
    const int code = reply["code"].OptInt(NoCode);
    Debug("BindCard: {}", code);
    if (code != SuccessCode) CommonTip::Show(reply["msg"].OptString(LocalizedUtil::T("QuroPass_BindFailed")));
    return code == SuccessCode;
}

// The form holds the credentials, the user name first, or none for a visitor.
void PostLogin(std::string_view page, FormFields form, LoginCallback callback) {
    const std::string device = Client::Ins->Native->GetDeviceID();
    const std::string version(QuroPassLogin::QUROPASS_VERSION);
    // Has to come before the common fields are added: a visitor's form is still empty here, and
    // later its first field would be logged as a user name. The first field's value goes into the
    // log, so a password must not stand there.
    Debug("{}: appid={} device={} version={}{}", page, TheSession().AppID, device, version,
          form.empty() ? "" : " username=" + form.front().second);

    form.insert(form.end(), {{"appid", TheSession().AppID}, {"device", device}, {"version", version}});
    HttpManager::SimplePost(AccountAddress(page), form, [callback = std::move(callback)](const WebResponse& response) {
        // Reading the reply updates the session and the stored credentials, so the callback can
        // already rely on Current().
        const std::optional<JObject> loginData = ReadLoginReply(response);
        if (callback) callback(loginData);
    });
}

}  // namespace

const QuroPassLogin::Session& QuroPassLogin::Current() {
    return TheSession();
}

void QuroPassLogin::SetAppID(std::string appId) {
    TheSession().AppID = std::move(appId);
}

std::string QuroPassLogin::Username() {
    return EncryptedPrefs::GetString(UsernameKey);
}
void QuroPassLogin::SetUsername(std::string_view username) {
    EncryptedPrefs::SetString(UsernameKey, username);
}
std::string QuroPassLogin::Password() {
    return EncryptedPrefs::GetString(PasswordKey);
}
void QuroPassLogin::SetPassword(std::string_view password) {
    EncryptedPrefs::SetString(PasswordKey, password);
}
bool QuroPassLogin::UserAgree() {
    return EncryptedPrefs::GetBool(UserAgreeKey);
}
void QuroPassLogin::SetUserAgree(bool agree) {
    EncryptedPrefs::SetBool(UserAgreeKey, agree);
}

void QuroPassLogin::AutoLogin(LoginCallback callback) {
    // The callback is called here without a test, so it must not be empty, and it runs before
    // AutoLogin returns.
    if (Username().empty() || Password().empty()) return callback(std::nullopt);
    Login(Username(), Password(), std::move(callback));
}

void QuroPassLogin::Login(const std::string& username, const std::string& password, LoginCallback callback) {
    PostLogin("login_with_username", {{"username", username}, {"pwd", password}}, std::move(callback));
}

void QuroPassLogin::QuickLogin(LoginCallback callback) {
    PostLogin("login_with_visitor", {}, std::move(callback));
}

// The reply is read like that of a login, so a new account is signed in straight away and needs no
// second request.
void QuroPassLogin::Register(const std::string& username, const std::string& password, LoginCallback callback) {
    PostLogin("register_with_username", {{"username", username}, {"pwd", password}}, std::move(callback));
}

void QuroPassLogin::BindCard(const std::string& name, const std::string& number, std::function<void(bool)> callback) {
    Debug("bind_card: appid={} device={} version={}", TheSession().AppID, Client::Ins->Native->GetDeviceID(),
          QUROPASS_VERSION);
    WaitTip::Show();
    // The token tells the service which account the card belongs to, so a login has to have filled
    // the session.
    const FormFields form{{"cardname", name}, {"cardid", number}, {"token", TheSession().Token}};
    HttpManager::SimplePost(AccountAddress("bind_card"), form,
                            [callback = std::move(callback)](const WebResponse& response) {
                                // The busy sign goes first, whatever the answer, and only then may
                                // a message about a failure appear.
                                WaitTip::Hide();
                                // The session takes over the result either way, so a failed
                                // attempt leaves the account marked as unbound.
                                TheSession().isBindCard = ReadBindingReply(response);
                                if (callback) callback(TheSession().isBindCard);
                            });
}

// This and the next two only build addresses. The caller decides whether to open one as a page or
// to draw it as a QR code.
std::string QuroPassLogin::FindPassword() {
    return AccountAddress("reset_password.html");
}
std::string QuroPassLogin::UserAgreement() {
    return AccountAddress("license.html");
}
std::string QuroPassLogin::Privacy() {
    return AccountAddress("privacy.html");
}

void QuroPassLogin::OpenUserCenter() {
    const JObject data{{"appid", TheSession().AppID},   {"device", Client::Ins->Native->GetDeviceID()},
                       {"openid", TheSession().OpenID}, {"token", TheSession().Token},
                       {"username", Username()},        {"redirect", false}};
    // The JSON text is full of quotes and braces, which may not stand in a query as they are: its
    // opening {" becomes %7B%22. The finished address contains the token, so the message below
    // leaves it out.
    const std::string address = Address("UserCenterURL", "/user/my.html?data=") + PercentEncode(data.ToString());
    Debug("OpenUserCenter");
    if (Client::Ins->Config.TVMode) return QRCodeDialog::Show(address);
    OpenWebPage(address);
}

std::string QuroPassLogin::LoginTip() {
    return LocalizedUtil::T("QuroPass_LoginTip");
}

}  // namespace client
