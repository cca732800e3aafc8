/*
 * Pays diamonds for a watched video, limited by a daily count and by a cooldown between videos.
 * Enabling the button calls Refresh, which redraws the count and starts a routine that shows the
 * remaining wait second by second. A finished video grants the reward, stores the end of the
 * cooldown, raises the count and refreshes again. The count lives in the Today service and the
 * cooldown in the preferences, so neither depends on this component staying alive.
 */
#include "economy/mall/free_diamond_button.h"

#include "activities/today/today_service.h"
#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/misc_config.h"
#include "economy/rewards/get_item_dialog.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/tweens/attention.h"
#include "framework/ui/widgets/grey_tool.h"

namespace economy {

using namespace client;
using namespace framework;
using activities::TodayService;

namespace {

// Seconds to wait, five minutes, when the configuration has no ShopDiamondDur.
constexpr int DefaultCooldown = 300;

}  // namespace

void FreeDiamondButton::Describe(Type<FreeDiamondButton>& type) {
    type.Field("stampKey", &FreeDiamondButton::stampKey);
    type.Field("txtDiamond", &FreeDiamondButton::txtDiamond);
    type.Field("txtReward", &FreeDiamondButton::txtReward);
    type.Field("txtCd", &FreeDiamondButton::txtCd);
    type.Field("diamondBtn", &FreeDiamondButton::diamondBtn);
    type.Field("diamondAdBg", &FreeDiamondButton::diamondAdBg);
    type.Field("adTimes", &FreeDiamondButton::adTimes);
    type.Field("noAdTimesTip", &FreeDiamondButton::noAdTimesTip);
    type.Handler("OnDiamondClick", &FreeDiamondButton::OnDiamondClick);
}

void FreeDiamondButton::Refresh() {
    txtDiamond->SetText(fmt::format("x{}", MiscConfig::AdToDiamond));
    SetAdState();
    // Refresh runs on enabling and again after a video. Without this stop, a second countdown
    // would run beside the first.
    StopAllRoutines();
    Start(CountDown());
}

void FreeDiamondButton::SetAdState() {
    const bool isFull = Services::Today->IsMallWatchAdTimesFull();
    // This tip is optional, unlike the other references, which are used without a check.
    if (noAdTimesTip) noAdTimesTip->SetActive(isFull);
    adTimes->GetObject()->SetActive(!isFull);
    adTimes->SetText(fmt::format("<color=#F30D0D>{}</Color>/{}", Services::Today->MallWatchAdTimes.Get(),
                                 TodayService::MallVideosPerDay));
    GreyTool::SetGreyMaterial(diamondAdBg, isFull);
}

void FreeDiamondButton::SetWaiting(bool waiting) {
    // Depends on the cooldown alone. With the daily count used up the button can still be clicked,
    // and OnDiamondClick then explains why there is no video.
    diamondBtn->interactable = !waiting;
    txtReward->SetActive(!waiting);
    txtCd->GetObject()->SetActive(waiting);

    // The animated face must be the button's first child.
    Object* face = diamondBtn->GetObject()->Children().front();
    SetAttention(face->Get<UITweener>(), !waiting && !Services::Today->IsMallWatchAdTimesFull());
}

// Zero or less means the wait is over. With an end stored as 1300 and the clock at 1010, 290
// seconds are left.
std::int64_t FreeDiamondButton::TimeLeft() const {
    return EncryptedPrefs::GetLong(stampKey) - TimeUtil::Timestamp();
}

Routine FreeDiamondButton::CountDown() {
    // The stored end is read afresh in each pass, so a new cooldown set through another button
    // with the same key lengthens a running wait.
    while (TimeLeft() > 0) {
        SetWaiting(true);
        // One less than the time left, so a wait of 300 seconds starts at 299 and its last second
        // reads zero.
        txtCd->SetText(TimeUtil::FormatTime(TimeLeft() - 1));
        co_await RealSeconds(1);
    }
    SetWaiting(false);
}

void FreeDiamondButton::OnDiamondClick() {
    if (Services::Today->IsMallWatchAdTimesFull()) return CommonTip::Show(LocalizedUtil::T("MALL_NO_VIDEOS_LEFT"));
    // The button may be gone or hidden when the video ends. The key is therefore copied, and only
    // the redraw asks whether the button is still there.
    Services::Ad->ShowVideo([self = Ref(this), key = stampKey] {
        GetItemDialog::Show({Item(ItemType::Diamond, MiscConfig::AdToDiamond)});
        const int cooldown = Client::Ins->Config["ShopDiamondDur"].OptInt(DefaultCooldown);
        // The stamp and the count must both be written before Refresh, which reads them to show
        // the new state.
        EncryptedPrefs::SetLong(key, TimeUtil::Timestamp() + cooldown);
        Services::Today->AddMallWatchAdTimes();
        if (self && self->IsActiveAndEnabled()) self->Refresh();
        StatEvent::AdPoint.Trigger({{"ShopFreeDiamond", 1}});
    });
}

}  // namespace economy
