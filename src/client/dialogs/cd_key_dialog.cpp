#include "client/dialogs/cd_key_dialog.h"

#include "client/ads/ad_service.h"
#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "engine/assets/type.h"
#include "engine/ui/input_field.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;

void CDKeyDialog::Describe(Type<CDKeyDialog>& type) {
    type.Field("inputField", &CDKeyDialog::inputField);
}

void CDKeyDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/CDKeyDialog"});
    Services::Ad->ShowBanner();
}

void CDKeyDialog::OnUIClose() {
    Client::Ins->Ads->HideBanner();
}

}  // namespace client
