/*
 * Shows the day's gift from OnlineBoxService and hands it out, either directly or after a video.
 * Both buttons end in Receive, which marks the gift as taken, closes the dialog and then grants
 * the gift. The gift is either free energy, whose amount is a time, or an ordinary item, and each
 * kind has its own display.
 */
#include "activities/online_box/online_box_dialog.h"

#include "activities/online_box/online_box_service.h"
#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace activities {

using namespace client;
using namespace economy;
using namespace framework;

void OnlineBoxDialog::Describe(Type<OnlineBoxDialog>& type) {
    type.Field("strengthObj", &OnlineBoxDialog::strengthObj);
    type.Field("strengthTimeText", &OnlineBoxDialog::strengthTimeText);
    type.Field("itemIcon", &OnlineBoxDialog::itemIcon);
    type.Handler("OnReceiveClick", &OnlineBoxDialog::OnReceiveClick);
    type.Handler("OnAdClick", &OnlineBoxDialog::OnAdClick);
}

void OnlineBoxDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/OnlineBoxDialog"});
}

void OnlineBoxDialog::OnUIShow(UIArgs) {
    const Item& gift = Services::OnlineBox->Reward();
    const bool isFreeEnergy = gift.Type == ItemType::Energy;
    strengthObj->SetActive(isFreeEnergy);
    itemIcon->GetObject()->SetActive(!isFreeEnergy);
    if (isFreeEnergy) {
        // An amount of 1800 stands for half an hour of free play, hence the time format instead of
        // an item count.
        strengthTimeText->SetText(TimeUtil::FormatTime(gift.Amount));
    } else {
        itemIcon->SetItem(gift);
    }
    StatEvent::OnlineBox.Trigger({{"OpenCount", 1}});
}

void OnlineBoxDialog::OnReceiveClick() {
    Receive(OwnGroup(), /*byAd=*/false);
}

void OnlineBoxDialog::OnAdClick() {
    // Captures the dialog's group by value rather than this, so the callback uses no member of the
    // dialog.
    Services::Ad->ShowVideo([dialog = OwnGroup()] { Receive(dialog, /*byAd=*/true); });
}

// Static because it goes on working after it has closed the dialog. The flag byAd only chooses
// which statistic is counted; the gift is the same either way.
void OnlineBoxDialog::Receive(const UIGroup& dialog, bool byAd) {
    // Marked first: the home screen looks at the mark as soon as the dialog has closed.
    Services::OnlineBox->GetToDayOnlineReward();
    dialog.BackThis();

    // Refers to the service's own row, so closing the dialog does not affect it.
    const Item& gift = Services::OnlineBox->Reward();
    if (gift.Type == ItemType::Energy) {
        Services::Strength->AddFreeTime(gift.Amount);
        CommonTip::Show(LocalizedUtil::T("UI_ONLINEBOXDIALOG_RECEIVE", TimeUtil::FormatTime(gift.Amount)));
    } else {
        GetItemDialog::Show({gift});
    }
    StatEvent::OnlineBox.Trigger({{byAd ? "ReceiveByAd" : "Receive", 1}});
}

}  // namespace activities
