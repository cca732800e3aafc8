/*
 * Opens the settings and leads on from there. The language and redeem code buttons close the
 * settings before they show the next dialog, while the feedback button opens a web page and leaves
 * them open. The banner is asked for in Show and hidden in OnUIClose.
 */
#include "client/dialogs/setting_dialog.h"

#include "client/ads/ad_service.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "client/dialogs/cd_key_dialog.h"
#include "client/dialogs/lang_dialog.h"
#include "client/dialogs/web_page.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;

void SettingDialog::Describe(Type<SettingDialog>& type) {
    type.Handler("OnLangClick", &SettingDialog::OnLangClick);
    type.Handler("OnCDKeyClick", &SettingDialog::OnCDKeyClick);
    type.Handler("OnUserFeedbackClick", &SettingDialog::OnUserFeedbackClick);
}

void SettingDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/SettingDialog"});
    Services::Ad->ShowBanner();
}

void SettingDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void SettingDialog::OnLangClick() {
    CloseOwnGroup();
    LangDialog::Show();
}

void SettingDialog::OnCDKeyClick() {
    // Closing comes first because both dialogs use the banner: the hide belongs before the
    // ShowBanner in CDKeyDialog::Show.
    CloseOwnGroup();
    CDKeyDialog::Show();
}

void SettingDialog::OnUserFeedbackClick() {
    OpenWebPage(Client::Ins->Config.FeedbackURL);
}

}  // namespace client
