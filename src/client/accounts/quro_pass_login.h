// The client of our account service. A failure is told to the player here, and the callback then gets nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/json/json.h"

namespace client {

// Gets the signed-in account, or nothing.
using LoginCallback = std::function<void(const std::optional<framework::JObject>& loginData)>;

class QuroPassLogin {
public:
    static constexpr std::string_view QUROPASS_VERSION = "1000000";
    static constexpr std::string_view QUROPASS_NAME = "quro";

    // What is known for this run only.
    struct Session {
        std::string AppID, OpenID, Token;
        bool isBindCard = false;
    };
    static const Session& Current();
    static void SetAppID(std::string appId);

    // ---- Stored
    static std::string Username();
    static void SetUsername(std::string_view username);
    static std::string Password();
    static void SetPassword(std::string_view password);
    static bool UserAgree();
    static void SetUserAgree(bool agree);

    // With the stored credentials; without any it answers at once.
    static void AutoLogin(LoginCallback callback);
    // The account screen shows the busy sign for these three itself.
    static void Login(const std::string& username, const std::string& password, LoginCallback callback);
    static void QuickLogin(LoginCallback callback);
    static void Register(const std::string& username, const std::string& password, LoginCallback callback);
    // Binds the account to its holder's real name, with the busy sign until the answer.
    static void BindCard(const std::string& name, const std::string& number,
                         std::function<void(bool isBound)> callback);

    // ---- The service's pages
    static std::string FindPassword();
    static std::string UserAgreement();
    static std::string Privacy();
    static void OpenUserCenter();

    // The age notice.
    static std::string LoginTip();
};

}  // namespace client
