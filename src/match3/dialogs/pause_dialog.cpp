/*
 * Shows a menu over the running level, with a coin video that is held back in two ways: by
 * pauseCoinStamp, a stored time until which the button counts down, and by the day's watch count.
 * Refresh draws both, on showing and again after a payment. A watched video first writes the count
 * and the stamp and then refreshes, so the button goes straight into its countdown. Replay and
 * give-up close this group before they open their own question.
 */
#include "match3/dialogs/pause_dialog.h"

#include "activities/today/today_service.h"
#include "activities/wheel/spin_dialog.h"
#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/tweens/attention.h"
#include "framework/ui/widgets/grey_tool.h"
#include "match3/dialogs/quit_game_dialog.h"
#include "match3/dialogs/replay_game_dialog.h"

namespace match3 {

using namespace framework;
using client::Services;
using client::StatEvent;
using economy::MiscConfig;

namespace {

// When the coin video is offered again.
Stored<std::int64_t> pauseCoinStamp{"PauseCoinStamp", 0};
// Serves the label only. The limit itself is decided by IsPauseWatchAdTimesFull, so the two have
// to be kept in step.
constexpr int ShownVideosPerDay = 5;

void PayForVideo() {
    const economy::Item coins(economy::ItemType::Coin, MiscConfig::AdToCoin);
    Services::Common->ChangeItemAmount(coins);
    Services::Today->AddPauseWatchTimes();
    // The stamp is an end time. Paid at 1000 with the default of 300, it becomes 1300, and a
    // dialog opened at 1100 finds a wait of 200.
    pauseCoinStamp = TimeUtil::Timestamp() + client::Client::Ins->Config["PauseCoinDuration"].OptInt(300);
    CommonTip::Show(economy::Item::GetTip(coins));
    StatEvent::Pause.Trigger({{"CoinByAd", 1}});
}

}  // namespace

void PauseDialog::Describe(Type<PauseDialog>& type) {
    type.Field("coinCountText", &PauseDialog::coinCountText);
    type.Field("cdText", &PauseDialog::cdText);
    type.Field("pauseTimes", &PauseDialog::pauseTimes);
    type.Field("adBtn", &PauseDialog::adBtn);
    type.Field("adTween", &PauseDialog::adTween);
    type.Field("spinBtn", &PauseDialog::spinBtn);
    type.Handler("OnCoinAdClick", &PauseDialog::OnCoinAdClick);
    type.Handler("OnReplayClick", &PauseDialog::OnReplayClick);
    type.Handler("OnBtnGiveUpClick", &PauseDialog::OnBtnGiveUpClick);
    type.Handler("OnSpinClick", &PauseDialog::OnSpinClick);
}

void PauseDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/PauseDialog"});
}

void PauseDialog::OnUIShow(UIArgs) {
    Refresh();
    // The wheel shows one level ahead of its unlock: if Unlock_Turn were 10, the button would
    // appear at level 9.
    spinBtn->SetActive(Services::Common->Level + 1 >= MiscConfig::Unlock_Turn);
    StatEvent::Pause.Trigger({{"OpenCount", 1}});
    Services::Ad->ShowBanner();
}

void PauseDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

// The banner is asked for on show and resume and dropped on pause and close, whatever the flag
// says about covering.
void PauseDialog::OnUIPause(bool) {
    Services::Ad->HideBanner();
}

void PauseDialog::OnUIResume(bool) {
    Services::Ad->ShowBanner();
}

void PauseDialog::Refresh() {
    RefreshCoin();
    RefreshPauseTimes();
}

void PauseDialog::RefreshCoin() {
    coinCountText->SetText(fmt::format("+{}", MiscConfig::AdToCoin));
    const std::int64_t wait = pauseCoinStamp - TimeUtil::Timestamp();
    RefreshBtnState(wait > 0);
    if (wait > 0) Start(DoCountDown(wait));
}

void PauseDialog::RefreshPauseTimes() {
    // Only the counter disappears when the day's videos are used up. The button is left as it is,
    // and OnCoinAdClick answers a tap with a tip.
    pauseTimes->GetObject()->SetActive(!Services::Today->IsPauseWatchAdTimesFull());
    pauseTimes->SetText(
        fmt::format("<color=#F30D0D>{}</Color> / {}", Services::Today->PauseWatchAdTimes.Get(), ShownVideosPerDay));
}

void PauseDialog::RefreshBtnState(bool countDown) {
    cdText->GetObject()->SetActive(countDown);
    coinCountText->GetObject()->SetActive(!countDown);
    // The argument is true for a button that can be used, so a countdown passes false.
    GreyTool::SetBtnDisableGrey(adBtn, !countDown);
    SetAttention(adTween, !countDown);
}

Routine PauseDialog::DoCountDown(std::int64_t seconds) {
    while (seconds > 0) {
        // Lowered before it is shown: a wait of 3 reads 2, 1 and 0, each for a second, and the
        // button comes back when the third second is over.
        cdText->SetText(TimeUtil::FormatTime(--seconds));
        co_await RealSeconds(1);
    }
    RefreshBtnState(false);
}

void PauseDialog::OnCoinAdClick() {
    if (Services::Today->IsPauseWatchAdTimesFull()) return CommonTip::Show(LocalizedUtil::T("Pause_NoVideosLeft"));
    // The coins do not depend on the dialog. It may be gone when the video ends, so the reference
    // is tested before the refresh, while the payment goes ahead either way.
    Services::Ad->ShowVideo([dialog = Ref(this)] {
        PayForVideo();
        if (dialog) dialog->Refresh();
    });
}

void PauseDialog::OnReplayClick() {
    CloseOwnGroup();
    ReplayGameDialog::Show();
}

void PauseDialog::OnBtnGiveUpClick() {
    CloseOwnGroup();
    QuitGameDialog::Show();
}

void PauseDialog::OnSpinClick() {
    activities::SpinDialog::Show();
}

}  // namespace match3
