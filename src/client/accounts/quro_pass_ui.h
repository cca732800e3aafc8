// The account service's screen: login, registration, password reset, real-name binding and a page about us.
#pragma once

#include "client/accounts/quro_pass_login.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace client {

// UserAgreement has no panel.
enum class QuroPassUIType { UserAgreement, Login, Register, FindPassword, BindCard, About };

class QuroPassUI : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<QuroPassUI>& type);

    // The callback may be empty. It runs exactly once, when the screen closes.
    static void Show(std::string appId, LoginCallback callback, QuroPassUIType page);

private:
    void OnUIShowArgs(const LoginCallback& callback, QuroPassUIType page);
    void OnUIClose() override;
    void SetData();

    void ShowUI(QuroPassUIType page);
    void ShowLogin() { ShowUI(QuroPassUIType::Login); }
    void ShowRegister();
    void ShowFindPassword();

    void DoQuickLogin();
    void DoLogin();
    void DoRegister();
    void DoBindCard();
    void DoFindPassword();
    void DoFeedBack();
    void DoTerms();
    void DoPrivacy();
    void DoClose();

    // Makes the screen busy, and gives the callback that ends that.
    LoginCallback BeginRequest(const engine::Toggle& agreement);
    void ReqCallback(const std::optional<framework::JObject>& data);

    LoginCallback OnLogin;
    std::optional<framework::JObject> loginData;
    bool isBusy = false;

    engine::Ref<engine::Object> goLogin, goRegister, goFindPassword, goBindCard, goAbout;
    engine::Ref<engine::Object> goFindPasswordButton, goArgeementTip;
    std::vector<engine::Ref<engine::Object>> goCNs, goENs;
    engine::Ref<engine::InputField> inpLoginUserName, inpLoginPassword;
    engine::Ref<engine::InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
    engine::Ref<engine::InputField> inpCardName, inpCardID;
    engine::Ref<engine::Toggle> togLoginCheck, togRegiserCheck;
    engine::Ref<engine::Image> imgQRCode;
    engine::Ref<engine::Text> txtTip, txtVersion;
};

}  // namespace client
