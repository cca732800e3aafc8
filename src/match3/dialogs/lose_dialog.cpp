/*
 * Records the lost level and offers a replay, a replay with a drawn booster, or the way home.
 * Showing the dialog reports the failure and compares it with the last one to decide on the help
 * gift. Both replay buttons end in ReplayLevel, the video's one after it has filled drawnProp.
 */
#include "match3/dialogs/lose_dialog.h"

#include "activities/today/today_service.h"
#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/mall_service.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/dialogs/level_entry.h"
#include "match3/page/item_display.h"
#include "story/home_screen/main_board.h"

namespace match3 {

using client::Services;

void LoseDialog::Describe(Type<LoseDialog>& type) {
    type.Field("ItemDisPlays", &LoseDialog::ItemDisPlays);
    type.Field("videoBtn", &LoseDialog::videoBtn);
    type.Handler("OnReplayClick", &LoseDialog::OnReplayClick);
    type.Handler("OnGetRewardClick", &LoseDialog::OnGetRewardClick);
    type.Handler("OnBtnGiveUpClick", &LoseDialog::OnBtnGiveUpClick);
}

void LoseDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/LoseDialog"});
}

void LoseDialog::OnUIShow(UIArgs) {
    economy::CommonService& player = *Services::Common;
    const int level = player.Level;
    const bool hard = player.IsHardLevel(level);
    client::StatEvent::LevelProgress.Trigger({{hard ? "HardLevelFailed" : "LevelFailed", std::to_string(level)}});
    // DrawStartProp can give a bomb, and the button for its video appears from the bomb's unlock
    // level on.
    videoBtn->SetActive(level >= player.GetItemUnLockLevel(economy::ItemType::Bomb));

    // The day's first level that is lost twice running brings the offer of a helping hand.
    if (player.LastFailLevel == level && player.DailyFailTwice) {
        Services::Today->todayGift.push_back(economy::MallGiftType::Help);
        Services::Mall->SetStartHelpHeartGiftTime();
        player.DailyFailTwice = false;
    }
    // Written after the comparison, or the first loss would already count as a repeat. Losing 30
    // and then 31 brings no gift; losing 31 once more does, if DailyFailTwice is still true.
    player.LastFailLevel = level;
}

void LoseDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void LoseDialog::OnReplayClick() {
    ReplayLevel(ItemDisPlay::StartProps(ItemDisPlays, drawnProp));
}

void LoseDialog::OnGetRewardClick() {
    Services::Ad->ShowVideo(Bind(this, [this] {
        // Filled first, because OnReplayClick passes it on to StartProps. A further video replaces
        // the earlier draw.
        drawnProp = DrawStartProp();
        OnReplayClick();
    }));
}

void LoseDialog::OnBtnGiveUpClick() {
    story::MainBoard::BackToHome();
}

}  // namespace match3
