/*
 * Runs the account screen, one overlay whose pages for login, registration, password reset, card
 * binding and the about text take turns. A request goes out only after the form has been checked
 * and while no other is under way, and its answer either leaves the page open for another try,
 * leads on to the card form or closes the screen. The callback given to Show is kept until the
 * screen closes and is then called once, with the account or with nothing.
 */
#include "client/accounts/quro_pass_ui.h"

#include <chrono>

#include "client/accounts/account_forms.h"
#include "client/core/client.h"
#include "client/dialogs/web_page.h"
#include "engine/assets/type.h"
#include "engine/render/qr_generator.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/text/localization.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/dialogs/waiting.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;

namespace {

constexpr std::string_view NotAgreed = "UI_QUROPASSUI_DOCHECK";

void Tip(std::string_view key) {
    CommonTip::Show(LocalizedUtil::T(key));
}

// These editions have neither a password reset nor an agreement note.
bool IsPlainEdition() {
    // Looks for the words anywhere in the name and minds the case: "base_tv" counts as plain,
    // "Base" does not.
    const std::string& edition = Client::Ins->Config.TypeName;
    return edition.find("base") != edition.npos || edition.find("google") != edition.npos;
}

int CurrentYear() {
    using namespace std::chrono;
    // A calendar date can only be made from whole days, so the time of day is cut off first. The
    // year is that of the player's local time.
    return static_cast<int>(year_month_day(floor<days>(TimeUtil::LocalNow())).year());
}

}  // namespace

void QuroPassUI::Describe(Type<QuroPassUI>& type) {
    type.Field("goLogin", &QuroPassUI::goLogin);
    type.Field("goRegister", &QuroPassUI::goRegister);
    type.Field("goFindPassword", &QuroPassUI::goFindPassword);
    type.Field("goBindCard", &QuroPassUI::goBindCard);
    type.Field("goAbout", &QuroPassUI::goAbout);
    type.Field("goFindPasswordButton", &QuroPassUI::goFindPasswordButton);
    type.Field("goArgeementTip", &QuroPassUI::goArgeementTip);
    type.Field("goCNs", &QuroPassUI::goCNs);
    type.Field("goENs", &QuroPassUI::goENs);
    type.Field("inpLoginUserName", &QuroPassUI::inpLoginUserName);
    type.Field("inpLoginPassword", &QuroPassUI::inpLoginPassword);
    type.Field("inpRegisterUserName", &QuroPassUI::inpRegisterUserName);
    type.Field("inpRegisterPassword", &QuroPassUI::inpRegisterPassword);
    type.Field("inpRegisterCheck", &QuroPassUI::inpRegisterCheck);
    type.Field("inpCardName", &QuroPassUI::inpCardName);
    type.Field("inpCardID", &QuroPassUI::inpCardID);
    type.Field("togLoginCheck", &QuroPassUI::togLoginCheck);
    type.Field("togRegiserCheck", &QuroPassUI::togRegiserCheck);
    type.Field("imgQRCode", &QuroPassUI::imgQRCode);
    type.Field("txtTip", &QuroPassUI::txtTip);
    type.Field("txtVersion", &QuroPassUI::txtVersion);

    type.Handler("OnUIShowArgs", &QuroPassUI::OnUIShowArgs);
    type.Handler("ShowLogin", &QuroPassUI::ShowLogin);
    type.Handler("ShowRegister", &QuroPassUI::ShowRegister);
    type.Handler("ShowFindPassword", &QuroPassUI::ShowFindPassword);
    type.Handler("DoQuickLogin", &QuroPassUI::DoQuickLogin);
    type.Handler("DoLogin", &QuroPassUI::DoLogin);
    type.Handler("DoRegister", &QuroPassUI::DoRegister);
    type.Handler("DoFindPassword", &QuroPassUI::DoFindPassword);
    type.Handler("DoBindCard", &QuroPassUI::DoBindCard);
    type.Handler("DoFeedBack", &QuroPassUI::DoFeedBack);
    type.Handler("DoTerms", &QuroPassUI::DoTerms);
    type.Handler("DoPrivacy", &QuroPassUI::DoPrivacy);
    type.Handler("DoClose", &QuroPassUI::DoClose);
}

void QuroPassUI::Show(std::string appId, LoginCallback callback, QuroPassUIType page) {
    QuroPassLogin::SetAppID(std::move(appId));
    // The callback and the page travel as the overlay's arguments, in the order in which
    // OnUIShowArgs takes them.
    ModMenu::Ins()->Overlay({"UI/QuroPass"}, std::move(callback), page);
}

void QuroPassUI::OnUIShowArgs(const LoginCallback& callback, QuroPassUIType page) {
    OnLogin = callback;
    SetData();
    ShowUI(page);
}

void QuroPassUI::SetData() {
    const ClientConfig& config = Client::Ins->Config;
    // The button needs both conditions: an edition that has a reset, and a configuration that
    // supports QR codes.
    goFindPasswordButton->SetActive(config.SupportQRCode && !IsPlainEdition());
    txtTip->GetObject()->SetActive(config.TVMode);
    txtTip->SetText(QuroPassLogin::LoginTip());

    const LanguageEnum language = Localization::Language();
    // Both Chinese settings share one set of objects, and all other languages get the English set.
    const bool isChinese = language == LanguageEnum::zh || language == LanguageEnum::zht;
    SetAllActive(goCNs, isChinese);
    SetAllActive(goENs, !isChinese);

    inpLoginUserName->SetText(QuroPassLogin::Username());
    inpLoginPassword->SetText(QuroPassLogin::Password());
    txtVersion->SetText(
        fmt::format("v{}\n<size=25>{}</size>", config.Version, LocalizedUtil::T("QuroPass_Publisher", CurrentYear())));
}

// ---- Pages

void QuroPassUI::ShowUI(QuroPassUIType page) {
    // Changing the page sets both toggles back to the stored agreement. A tick that no request has
    // carried yet is lost with the change.
    togLoginCheck->SetOn(QuroPassLogin::UserAgree());
    togRegiserCheck->SetOn(QuroPassLogin::UserAgree());
    goLogin->SetActive(page == QuroPassUIType::Login);
    goRegister->SetActive(page == QuroPassUIType::Register);
    goFindPassword->SetActive(page == QuroPassUIType::FindPassword);
    goBindCard->SetActive(page == QuroPassUIType::BindCard);
    goAbout->SetActive(page == QuroPassUIType::About);
}

void QuroPassUI::ShowRegister() {
    ShowUI(QuroPassUIType::Register);
    // Set here and not in ShowUI, because the note matters to this page alone.
    goArgeementTip->SetActive(!IsPlainEdition());
}

void QuroPassUI::ShowFindPassword() {
    ShowUI(QuroPassUIType::FindPassword);
    imgQRCode->sprite = Sprite(QRGenerator::EncodeString(QuroPassLogin::FindPassword()));
}

// ---- Requests

void QuroPassUI::DoQuickLogin() {
    // BeginRequest runs first, as an argument, so the screen is already busy when the request goes
    // out.
    if (!isBusy) QuroPassLogin::QuickLogin(BeginRequest(*togLoginCheck));
}

void QuroPassUI::DoLogin() {
    if (isBusy) return;
    if (!togLoginCheck->IsOn()) return Tip(NotAgreed);
    const std::string username = inpLoginUserName->GetText(), password = inpLoginPassword->GetText();
    // Only empty fields are refused here. The patterns for names and passwords apply to
    // registration, so an existing account is left for the service to judge.
    if (const FormProblem problem = CheckLogin(username, password)) {
        Tip(*problem);
        return ShowLogin();
    }
    QuroPassLogin::Login(username, password, BeginRequest(*togLoginCheck));
}

void QuroPassUI::DoRegister() {
    if (isBusy) return;
    if (!togRegiserCheck->IsOn()) return Tip(NotAgreed);
    const std::string username = inpRegisterUserName->GetText(), password = inpRegisterPassword->GetText();
    if (const FormProblem problem = CheckRegistration(username, password, inpRegisterCheck->GetText())) {
        return Tip(*problem);
    }
    QuroPassLogin::Register(username, password, BeginRequest(*togRegiserCheck));
}

// The screen may have closed by the time of the answer.
LoginCallback QuroPassUI::BeginRequest(const Toggle& agreement) {
    // From here on the returned callback has to be called, since nothing else takes the busy sign
    // away or frees the screen for another request.
    isBusy = true;
    WaitTip::Show();
    // The toggle is read now and not at the answer, so what counts is what the player had agreed
    // to on sending.
    return [screen = Ref(this), hasAgreed = agreement.IsOn()](const std::optional<JObject>& data) {
        WaitTip::Hide();
        // Stored whether or not the login worked. An unticked toggle leaves an earlier agreement
        // as it is.
        if (hasAgreed) QuroPassLogin::SetUserAgree(true);
        if (screen) screen->ReqCallback(data);
    };
}

void QuroPassUI::ReqCallback(const std::optional<JObject>& data) {
    isBusy = false;
    // The player has already been told of the failure by QuroPassLogin. The page stays as it is,
    // ready for another try.
    if (!data) return;
    // Kept for DoClose, because the card form may still come between the login and the callback.
    loginData = data;
    if (QuroPassLogin::Current().isBindCard) return DoClose();
    ShowUI(QuroPassUIType::BindCard);
}

void QuroPassUI::DoBindCard() {
    if (isBusy) return;
    const std::string name = inpCardName->GetText(), number = inpCardID->GetText();
    if (const FormProblem problem = CheckCard(name, number)) return Tip(*problem);
    // No busy sign is shown here, since BindCard brings its own. The flag alone keeps a second
    // press from sending the card twice.
    isBusy = true;
    QuroPassLogin::BindCard(name, number, [screen = Ref(this)](bool isBound) {
        // Told even if the screen has gone, because the card is bound all the same.
        if (isBound) CommonTip::Show(LocalizedUtil::T("QuroPass_Bound"));
        if (!screen) return;
        // Freed after a failure too, so the player can correct the form and send it again.
        screen->isBusy = false;
        if (isBound) screen->DoClose();
    });
}

// ---- Links

void QuroPassUI::DoFindPassword() {
    // On a television the address is shown as a QR code on a page of this screen, and elsewhere it
    // opens as a web page.
    if (Client::Ins->Config.TVMode) return ShowFindPassword();
    OpenWebPage(QuroPassLogin::FindPassword());
}

void QuroPassUI::DoFeedBack() {
    OpenWebPage(Client::Ins->Config.FeedbackURL);
}

void QuroPassUI::DoTerms() {
    OpenWebPage(QuroPassLogin::UserAgreement());
}

void QuroPassUI::DoPrivacy() {
    OpenWebPage(QuroPassLogin::Privacy());
}

// ---- Closing

void QuroPassUI::DoClose() {
    // Taking the callback out before the call keeps OnUIClose from answering a second time with
    // nothing. It may be empty, as when LoginModule opens the screen just to bind a card. The data
    // is there once a login has worked, even if the card form was left unfinished; before that the
    // callback gets nothing.
    if (const LoginCallback callback = std::exchange(OnLogin, {})) callback(loginData);
    CloseOwnGroup();
}

void QuroPassUI::OnUIClose() {
    // Answers for a screen that closes without DoClose. The caller would otherwise wait for good:
    // LoginBoard, for one, keeps its controls hidden until it hears back.
    if (const LoginCallback callback = std::exchange(OnLogin, {})) callback(std::nullopt);
}

}  // namespace client
