/*
 * Runs the login from an overlay on the tip stack and hands over to the main board once an account
 * has arrived. Showing the board starts the first attempt, and the button leads to the same method
 * for later ones. A failed attempt gives the controls back, while a successful one closes the
 * board.
 */
#include "client/accounts/login_board.h"

#include "client/accounts/login_module.h"
#include "client/core/client.h"
#include "client/dialogs/web_page.h"
#include "engine/assets/type.h"
#include "engine/ui/toggle.h"
#include "framework/common/timer.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/home_screen/main_board.h"

namespace client {

using namespace framework;

void LoginBoard::Describe(Type<LoginBoard>& type) {
    type.Field("togPrivacy", &LoginBoard::togPrivacy);
    type.Field("controls", &LoginBoard::controls);
    type.Handler("DoLogin", &LoginBoard::DoLogin);
    type.Handler("DoPrivacy", &LoginBoard::DoPrivacy);
}

void LoginBoard::Show() {
    ModTip::Ins()->Overlay({"UI/LoginBoard"});
}

void LoginBoard::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    DoLogin();
}

// The key comes to the tip stack first, but the account screen is on the menu stack.
bool LoginBoard::OnBackKey() {
    BackKey::PressIn(ModMenu::Ins()->CurrentGroup());
    return true;
}

void LoginBoard::DoLogin() {
    // The flag stays set after a success, so the closing board cannot start a second login.
    if (isWaiting) return;
    // This also stops the attempt made on showing, and the player then has to tick the toggle and
    // press the button.
    if (!togPrivacy->IsOn()) return CommonTip::Show(LocalizedUtil::T("LoginBoard_AgreeFirst"));
    SetWaiting(true);
    Client::Ins->Login->Login(true, Bind(this, [this](const std::optional<JObject>& data) { OnLogin(data); }));
}

void LoginBoard::OnLogin(const std::optional<JObject>& loginData) {
    if (!loginData) {
        SetWaiting(false);
        return CommonTip::Show(LocalizedUtil::T("LoginBoard_Failed"));
    }
    CloseOwnGroup();
    // Bound to the client and not to this board, whose group has just been closed.
    Timer::EndOfFrame(Bind(Client::Ins, story::MainBoard::Show));
}

void LoginBoard::SetWaiting(bool waiting) {
    isWaiting = waiting;
    controls->SetActive(!waiting);
}

void LoginBoard::DoPrivacy() {
    const JObject& settings = Client::Ins->Config.NativeConfig;
    // The host's own privacy page comes first, and the account service's page stands in where the
    // host names none.
    OpenWebPage(settings["PrivacyURL"].OptString(QuroPassLogin::Privacy()));
}

}  // namespace client
