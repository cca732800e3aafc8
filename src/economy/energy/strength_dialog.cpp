/*
 * Shows the progress towards the next energy point and offers three ways on: a video, one point
 * for diamonds, or the separate tip for a full bar. While it is open it listens to the strength
 * service, whose recovery event redraws the time and the bar. Opening and closing are paired, so
 * the listener and the banner added in OnUIShow are both removed in OnUIClose.
 */
#include "economy/energy/strength_dialog.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/energy/energy_purchase.h"
#include "economy/energy/strength_service.h"
#include "economy/energy/strength_tip.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace client;
using namespace framework;

void StrengthDialog::Describe(Type<StrengthDialog>& type) {
    type.Field("timeText", &StrengthDialog::timeText);
    type.Field("costText", &StrengthDialog::costText);
    type.Field("oneCostText", &StrengthDialog::oneCostText);
    type.Field("progressImg", &StrengthDialog::progressImg);
    type.Handler("OnVideoClick", &StrengthDialog::OnVideoClick);
    type.Handler("OnAddOneClick", &StrengthDialog::OnAddOneClick);
    type.Handler("OnFullClick", &StrengthDialog::OnFullClick);
}

void StrengthDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TopPanel", "UI/StrengthDialog"});
}

void StrengthDialog::OnUIShow(UIArgs) {
    // Draws the current state at once, since the event would otherwise leave the texts unset until
    // it next fires. The zero is a filler, as the handler ignores its first argument.
    OnStrengthRecover(0, Services::Strength->PassTime());
    Services::Strength->OnInRecover.Add(this, &StrengthDialog::OnStrengthRecover);
    costText->SetText(std::to_string(MiscConfig::FullStrengthCost));
    oneCostText->SetText(std::to_string(MiscConfig::OneStrengthCost));
    Services::Ad->ShowBanner();
    StatEvent::Strength.Trigger({{"OpenCount", 1}});
}

void StrengthDialog::OnUIClose() {
    // Removes every show's subscription, so that reopening the dialog does not leave an earlier
    // one behind.
    Services::Strength->OnInRecover.Remove(this);
    Services::Ad->HideBanner();
}

void StrengthDialog::OnStrengthRecover(int, std::int64_t passTime) {
    // With an interval of 300 and 120 passed, the text shows 180 remaining and the bar is filled
    // to 0.4.
    timeText->SetText(TimeUtil::FormatTime(MiscConfig::StrengthInterval - passTime));
    // The cast keeps the fraction, which whole-number division would drop.
    progressImg->SetFillAmount(static_cast<float>(passTime) / MiscConfig::StrengthInterval);
}

void StrengthDialog::OnVideoClick() {
    // Over the maximum, as a membership leaves it, a video would earn nothing.
    if (!Services::Strength->HasRoom()) return CommonTip::Show(LocalizedUtil::T("UI_STRENGTHITEM_ONCLICK"));
    // The point is owed even if the dialog has gone by the end of the video.
    Services::Ad->ShowVideo([group = OwnGroup()] {
        // Uses the captured group and the services but no member of the dialog, which may no
        // longer exist. The group is closed only when this point filled the bar; otherwise the
        // player can watch again.
        Services::Strength->RecoverStrength(1, [&](bool full) {
            CommonTip::Show(
                LocalizedUtil::T(full ? "UI_STRENGTHDIALOG_ONVIDEOCLICK" : "UI_STRENGTHDIALOG_ONVIDEOCLICK_1"));
            if (full) group.BackThis();
        });
        StatEvent::Strength.Trigger({{"ByAd", 1}});
    });
}

void StrengthDialog::OnAddOneClick() {
    // BuyEnergy has already told the player why a purchase failed, so the dialog just stays open.
    if (!BuyEnergy(1, MiscConfig::OneStrengthCost)) return;
    CommonTip::Show(LocalizedUtil::T("UI_STRENGTHDIALOG_ONADDONECLICK"));
    CloseOwnGroup();
}

void StrengthDialog::OnFullClick() {
    // Closes this dialog's group first, so the tip does not open on top of it. Show is static and
    // needs nothing from the closed dialog.
    CloseOwnGroup();
    StrengthTip::Show();
}

}  // namespace economy
