#include "client/client_types.h"

#include "client/accounts/login_board.h"
#include "client/accounts/qr_code_dialog.h"
#include "client/accounts/quro_pass_ui.h"
#include "client/ads/native_ads.h"
#include "client/ads/remove_ads_btn.h"
#include "client/ads/remove_ads_dialog.h"
#include "client/ads/television/quro_ad_dialog.h"
#include "client/dialogs/cd_key_dialog.h"
#include "client/dialogs/evaluation_dialog.h"
#include "client/dialogs/exit_game_dialog.h"
#include "client/dialogs/lang_dialog.h"
#include "client/dialogs/loading_dialog.h"
#include "client/dialogs/net_control_btn.h"
#include "client/dialogs/setting_dialog.h"
#include "client/dialogs/sns_button.h"
#include "engine/assets/type.h"

namespace client {

using engine::Types;

void RegisterTypes() {
    Types::Register<LoginBoard>("LoginBoard");
    Types::Register<QuroPassUI>("QuroPassUI");
    Types::Register<QRCodeDialog>("QRCodeDialog");
    Types::Register<SettingDialog>("SettingDialog");
    Types::Register<LangDialog>("LangDialog");
    Types::Register<LangItem>("LangItem");
    Types::Register<CDKeyDialog>("CDKeyDialog");
    Types::Register<EvaluationDialog>("EvaluationDialog");
    Types::Register<ExitGameDialog>("ExitGameDialog");
    Types::Register<LoadingDialog>("LoadingDialog");
    Types::Register<NetControlBtn>("NetControlBtn");
    Types::Register<SNSButton>("SNSButton");
    Types::Register<RemoveAdsDialog>("RemoveAdsDialog");
    Types::Register<RemoveAdsBtn>("RemoveAdsBtn");
    Types::Register<QuroAdDialog>("QuroAdDialog");
    Types::Register<NativeAds>("NativeAds");
    Types::Register<ShowFloatNativeAds>("ShowFloatNativeAds");
}

}  // namespace client
