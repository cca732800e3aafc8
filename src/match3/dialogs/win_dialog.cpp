/*
 * Shows the reward that the win has already paid and offers to raise it for a video. Showing the
 * dialog copies the reward into its fields, and PayBonus reckons from these copies, so only the
 * bonus is added to the player's items here. The continue button goes home and from there on to
 * the next level's click.
 */
#include "match3/dialogs/win_dialog.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/utils.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/tweens/attention.h"
#include "framework/ui/widgets/grey_tool.h"
#include "match3/level/player_record.h"
#include "story/home_screen/main_board.h"

namespace match3 {

using namespace framework;
using client::Services;
using client::StatEvent;

namespace {

// The video pays this many times the reward, on top of it.
constexpr int BonusFactor = 2;
constexpr float CountTime = 1;

std::string Plus(int amount) {
    return fmt::format("+{}", amount);
}

void CountUp(Text* label, int from, int to) {
    // Set at once, so that the label does not keep its former text until the count takes its first
    // step.
    label->SetText(Plus(from));
    Utils::GradientNumber(label, from, to, CountTime, Plus);
}

}  // namespace

void WinDialog::Describe(Type<WinDialog>& type) {
    type.Field("movePoint", &WinDialog::movePoint);
    type.Field("coinLabel", &WinDialog::coinLabel);
    type.Field("diamondLable", &WinDialog::diamondLable);
    type.Field("extraCoinLabel", &WinDialog::extraCoinLabel);
    type.Field("extraDiamondLabel", &WinDialog::extraDiamondLabel);
    type.Field("doubleBtn", &WinDialog::doubleBtn);
    type.Field("doubleTween", &WinDialog::doubleTween);
    type.Handler("OnGetRewardClick", &WinDialog::OnGetRewardClick);
    type.Handler("OnBtnContinueClick", &WinDialog::OnBtnContinueClick);
}

void WinDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/WinDialog"});
}

void WinDialog::OnUIShow(UIArgs) {
    // The win paid all of this in the frame that recorded it.
    const player::WinReward reward = player::LastWinReward();
    hard = reward.hard;
    coinCount = reward.coins;
    diamondCount = reward.diamonds;

    movePoint->SetText(Plus(match3::player::AddMovePoint));
    CountUp(coinLabel, 0, coinCount);
    CountUp(diamondLable, 0, diamondCount);
    // The extra labels show the bonus alone, not the total: a reward of 50 coins reads +100 here.
    extraCoinLabel->SetText(Plus(BonusFactor * coinCount));
    extraDiamondLabel->SetText(Plus(BonusFactor * diamondCount));

    StatEvent::LevelProgress.Trigger({{hard ? "PassHardLevel" : "PassLevel", std::to_string(Services::Common->Level)}});
    StatEvent::LevelWin.Trigger({{hard ? "HardOpenCount" : "OpenCount", 1}});
}

void WinDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void WinDialog::OnGetRewardClick() {
    Services::Ad->ShowVideo(Bind(this, [this] { PayBonus(); }));
}

void WinDialog::PayBonus() {
    // With 50 coins the total is 150. The tip and the label show that total, but only 100 are
    // added below, because the first 50 were paid with the win.
    const int allCoins = (1 + BonusFactor) * coinCount, allDiamonds = (1 + BonusFactor) * diamondCount;
    CommonTip::Show(economy::Item::GetTip(economy::ItemType::Coin, allCoins) + "   " +
                    economy::Item::GetTip(economy::ItemType::Diamond, allDiamonds));
    Services::Common->ChangeItemAmount(economy::ItemType::Coin, BonusFactor * coinCount);
    Services::Common->ChangeItemAmount(economy::ItemType::Diamond, BonusFactor * diamondCount);
    // Starts from the amount at which the first count ended, so the label climbs on from 50 to 150
    // and does not begin again at zero.
    CountUp(coinLabel, coinCount, allCoins);
    CountUp(diamondLable, diamondCount, allDiamonds);

    // Switching the button off is what ends the offer after one payment, for PayBonus tests no
    // flag of its own.
    GreyTool::SetBtnDisableGrey(doubleBtn, false);
    SetAttention(doubleTween, false);
    StatEvent::LevelWin.Trigger({{hard ? "HardReceiveCoin" : "ReceiveCoin", 1}});
}

void WinDialog::OnBtnContinueClick() {
    // The click is made only if BackToHome reports true; otherwise nothing more is done here.
    if (story::MainBoard::BackToHome()) story::MainBoard::Ins()->AutoLevelClick();
}

}  // namespace match3
