/*
 * Shows the current QuroAdInfo and claims its reward on request. Show passes the reward handler
 * through the UI stack to OnUIShowArgs, which takes the advertisement from AdsModule, starts
 * loading its picture and holds back the back button. Closing asks AdsModule for the next
 * advertisement.
 */
#include "client/ads/television/quro_ad_dialog.h"

#include "client/ads/ads_module.h"
#include "client/ads/television/quro_ad_info.h"
#include "client/core/client.h"
#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;

namespace {

constexpr float LeastViewingTime = 3;

}  // namespace

void QuroAdDialog::Describe(Type<QuroAdDialog>& type) {
    type.Field("img", &QuroAdDialog::img);
    type.Field("QRCode", &QuroAdDialog::QRCode);
    type.Field("btnBack", &QuroAdDialog::btnBack);
    type.Field("goInstall", &QuroAdDialog::goInstall);
    type.Field("goView", &QuroAdDialog::goView);
    type.Handler("OnUIShowArgs", &QuroAdDialog::OnUIShowArgs);
    type.Handler("GetReward", &QuroAdDialog::GetReward);
    type.Handler("OnCloseClick", &QuroAdDialog::OnCloseClick);
}

void QuroAdDialog::Show(RewardHandler onReward) {
    // OnUIShowArgs uses the advertisement without a null check, so the dialog must not open
    // without one.
    if (!Client::Ins->Ads->QuroAdInfo()) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/QuroAdDialog"}, std::move(onReward));
}

void QuroAdDialog::OnUIShowArgs(RewardHandler handler) {
    onReward = std::move(handler);
    // Must be set before loading, as ShowPictures reads it and may run inside the call when the
    // picture is already there. Sharing ownership also keeps this advertisement alive for as long
    // as the dialog needs it.
    info = Client::Ins->Ads->QuroAdInfo();
    info->LoadADTextureAysnc(Bind(this, [this] { ShowPictures(); }));
    goInstall->SetActive(info->ADType == QuroAdType::Install);
    goView->SetActive(info->ADType == QuroAdType::View);
    Start(ShowBackBtn());
}

void QuroAdDialog::ShowPictures() {
    img->sprite = info->ADTexture;
    QRCode->sprite = info->QRCodeTexture;
}

Routine QuroAdDialog::ShowBackBtn() {
    btnBack->SetActive(false);
    co_await Seconds(LeastViewingTime);
    btnBack->SetActive(true);
}

void QuroAdDialog::GetReward() {
    // Stops a second press from sending another claim before the first is answered.
    if (isClaiming) return;
    if (info->IsRewarded) return CommonTip::Show(LocalizedUtil::T("QuroAd_AlreadyClaimed"));
    isClaiming = true;
    // The reward is due even if the player has left the dialog in the meantime.
    info->GetReward([self = Ref(this), group = OwnGroup(), handler = onReward](bool granted) {
        // The dialog may be gone by now, so only this line touches it; the group and handler were
        // captured as copies.
        if (self) self->isClaiming = false;
        if (granted) group.BackThis();
        if (handler) handler(granted);
    });
}

void QuroAdDialog::OnUIClose() {
    Client::Ins->Ads->CloseQuroAd();
}

}  // namespace client
