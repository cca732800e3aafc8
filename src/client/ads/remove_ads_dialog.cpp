/*
 * Sells a day without advertisements for diamonds, or leads on to the VIP dialog. A day's purchase
 * runs entirely in the callback of ConsumeItem, so the ad-free period starts only once the payment
 * is confirmed.
 */
#include "client/ads/remove_ads_dialog.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/mall_service.h"
#include "economy/mall/vip_dialog.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace economy;
using namespace framework;

void RemoveAdsDialog::Describe(Type<RemoveAdsDialog>& type) {
    type.Field("adsLabel", &RemoveAdsDialog::adsLabel);
    type.Handler("OnRemoveAdDayClick", &RemoveAdsDialog::OnRemoveAdDayClick);
    type.Handler("OnRemoveAdMonthClick", &RemoveAdsDialog::OnRemoveAdMonthClick);
}

void RemoveAdsDialog::Show() {
    if (Services::Ad->IsRemoveAdsEnable()) return CommonTip::Show(LocalizedUtil::T("UI_REMOVEADSDIALOG_SHOW"));
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/RemoveAdsDialog"});
}

void RemoveAdsDialog::OnUIShow(UIArgs) {
    // The label and the charge both use DayCost, so the price shown is the price taken.
    adsLabel->SetText(std::to_string(DayCost));
}

void RemoveAdsDialog::OnRemoveAdDayClick() {
    Services::Common->ConsumeItem(ItemType::Diamond, DayCost, [this](bool paid) {
        // A failed payment changes nothing and leaves this dialog open.
        if (!paid) return;
        CommonTip::Show(LocalizedUtil::T("UI_RemoveAds_Success"));
        Services::Common->RemoveAdByDiamond = true;
        Services::Ad->EnableRemoveAds(removeAdsDayTime);
        Services::Mall->IsFirstUsedDiamondRemoveAds = true;
        MallService::OnUseDiamondRemoveAds.Trigger();
        CloseOwnGroup();
        // AdService takes no banner down when a period starts, so one already on the screen is
        // hidden here.
        Services::Ad->HideBanner();
        StatEvent::AdPoint.Trigger({{"RemoveAds", 1}});
        // Opened after CloseOwnGroup, so the VIP dialog follows this one instead of lying on top
        // of it.
        VipDialog::Show();
    });
}

void RemoveAdsDialog::OnRemoveAdMonthClick() {
    CloseOwnGroup();
    VipDialog::Show();
}

}  // namespace client
