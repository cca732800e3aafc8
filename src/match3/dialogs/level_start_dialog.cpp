/*
 * Presents the player's current level and turns the choices made here into a running board.
 * Showing the dialog loads levelLoader, which the continue button later checks, pays energy for
 * and hands to GameBoard together with the start boosters. The surprise booster rests on two
 * values: isReceive, which is stored, and drawnProp, which belongs to this dialog. Skipping a hard
 * level is confirmed in a second dialog, which calls back into SkipLevel here.
 */
#include "match3/dialogs/level_start_dialog.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/energy/strength_dialog.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/ui/button.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/tweens/attention.h"
#include "framework/ui/widgets/grey_tool.h"
#include "match3/board/board_asset_path.h"
#include "match3/dialogs/level_entry.h"
#include "match3/dialogs/skip_level_dialog.h"
#include "match3/page/game_board.h"
#include "match3/page/item_display.h"
#include "match3/page/ui_target.h"
#include "match3/tutorial/level_helper.h"
#include "story/guide/guides.h"
#include "story/home_screen/main_board.h"

namespace match3 {

using client::Services;
using client::StatEvent;
using economy::MiscConfig;

namespace {

// The surprise booster is offered from this level on; at 21 its offer is still hidden.
constexpr int RandomPropLevel = 22;
constexpr int PlayGuideStep = 2;

// At these levels the home screen introduces a feature first.
bool IsFeatureDue() {
    // The level must equal the unlock level exactly and the matching flag must still be false, so
    // a player who is already one level past it is not held up.
    const economy::CommonService& player = *Services::Common;
    return (player.Level == MiscConfig::Unlock_LuckDraw && !player.IsFirstLucky) ||
           (player.Level == MiscConfig::Unlock_Activity && !player.IsFirstActivity) ||
           (player.Level == MiscConfig::Unlock_SavingPig && !player.IsFirstSaving) ||
           (player.Level == MiscConfig::Unlock_Turn && !player.IsFirstSpin);
}

Routine CheckAutoLevek() {
    co_await Seconds(0.1f);
    // The group is read after the wait, so another group that has come up in the meantime keeps
    // the start dialog from opening on top of it.
    const bool homeIsIdle = ModMenu::Ins()->CurrentGroup() == story::MainBoard::Group();
    if (homeIsIdle && !IsFeatureDue() && !Services::Common->CheckMaxLevel()) LevelStartDialog::Show();
}

}  // namespace

void LevelStartDialog::Describe(Type<LevelStartDialog>& type) {
    type.Field("levelLabels", &LevelStartDialog::levelLabels);
    type.Field("uiTarget", &LevelStartDialog::uiTarget);
    type.Field("ItemDisPlays", &LevelStartDialog::ItemDisPlays);
    type.Field("hardObj", &LevelStartDialog::hardObj);
    type.Field("skipBtn", &LevelStartDialog::skipBtn);
    type.Field("lineObj", &LevelStartDialog::lineObj);
    type.Field("randomPropOffer", &LevelStartDialog::randomPropOffer);
    type.Field("randomPropIcon", &LevelStartDialog::randomPropIcon);
    type.Field("randomPropBtn", &LevelStartDialog::randomPropBtn);
    type.Field("randomPropTween", &LevelStartDialog::randomPropTween);
    type.Field("drawnPropParent", &LevelStartDialog::drawnPropParent);
    type.Handler("OnBtnContinueClick", &LevelStartDialog::OnBtnContinueClick);
    type.Handler("OnAddMovesClick", &LevelStartDialog::OnAddMovesClick);
    type.Handler("OnUseRandomPropClick", &LevelStartDialog::OnUseRandomPropClick);
    type.Handler("OnSkipClick", &LevelStartDialog::OnSkipClick);
}

void LevelStartDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/LevelStartDialog"});
}

void LevelStartDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    RefreshRandomProp();

    const int level = Services::Common->Level;
    const bool hard = Services::Common->IsHardLevel(level);
    // Kept in the dialog so that the continue button starts the same level whose targets are shown
    // here.
    levelLoader = LevelLoader(level);
    // Label 0 is filled on each showing and label 1 on a hard level only. The list needs an entry
    // for each of them, because at() throws on a missing one.
    levelLabels.at(0)->SetText(LocalizedUtil::T("Level_Number", level));
    if (hard) levelLabels.at(1)->SetText(LocalizedUtil::T("CHALLENGELV", level));
    SetAllActive({hardObj, skipBtn}, hard);
    uiTarget->Init(levelLoader.LevelTargets);

    story::Guides::CheckGuide(story::GuideType::ObtainMovePoint, PlayGuideStep);
    if (LevelHelper::CheckLevelBeginHelp(level)) helpObj = Instantiate(BoardAssetPath::LevelBegin(level), GetObject());
    Services::Ad->ShowBanner();
    if (!EncryptedPrefs::Has("isReceive")) isReceive = false;
}

void LevelStartDialog::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    Services::Ad->HideBanner();
}

void LevelStartDialog::HideHelpObj() {
    // Only levels that CheckLevelBeginHelp picks out have a help object, hence the test.
    if (helpObj) helpObj->Destroy();
}

void LevelStartDialog::OnBtnContinueClick() {
    if (!CheckPlayable(levelLoader)) return;
    Services::Strength->UseStrengthOnce([this](bool allowed) {
        // Nothing here closes the dialog when the energy is refused, so drawnProp is still there
        // for a second try.
        if (!allowed) return economy::StrengthDialog::Show();
        // Gathered before the group closes, because the choices are read from this dialog's own
        // widgets.
        std::vector<StartProp> useItems = ItemDisPlay::StartProps(ItemDisPlays, drawnProp);
        CloseOwnGroup();
        GameBoard::Show(levelLoader, std::move(useItems));
        story::Guides::HideGuide(story::GuideType::ObtainMovePoint, PlayGuideStep);
    });
}

void LevelStartDialog::OnAddMovesClick() {
    // The callback takes the level by value and nothing of the dialog, so the move booster can be
    // paid even if the dialog has closed before the video ends.
    Services::Ad->ShowVideo([level = Services::Common->Level] {
        CommonTip::Show(LocalizedUtil::T("UI_LEVELSTARTDIALOG_ONADDMOVESCLICK1"));
        Services::Common->ChangeItemAmount(economy::ItemType::AddMoves, 1);
        StatEvent::AdPoint.Trigger({{"Extra5Moves", std::to_string(level)}});
    });
}

void LevelStartDialog::OnUseRandomPropClick() {
    if (Services::Common->Level < RandomPropLevel) {
        return CommonTip::Show(LocalizedUtil::T("UI_LevelStartDialog_ONCLICK"));
    }
    // The stored flag outlives the dialog, so closing and reopening it does not bring a second
    // draw.
    if (isReceive) return;
    Services::Ad->ShowVideo(Bind(this, [this] {
        CommonTip::Show(LocalizedUtil::T("UI_LEVELSTARTDIALOG_ONUSERANDOMPROPCLICK"));
        // Set before RefreshRandomProp, which reads the flag to switch the offer off.
        isReceive = true;
        drawnProp = DrawStartProp();
        Utils::GetItemObj(static_cast<int>(*drawnProp))->Instantiate(drawnPropParent);
        RefreshRandomProp();
    }));
}

// The level decides whether the offer is visible, and the flag whether it can still be taken. At
// level 22 with isReceive true the offer is shown, but with a grey button, no icon and its
// attention tween off.
void LevelStartDialog::RefreshRandomProp() {
    const bool taken = isReceive;
    SetAllActive({randomPropOffer, lineObj}, Services::Common->Level >= RandomPropLevel);
    GreyTool::SetChildGrey(randomPropBtn->GetObject(), taken);
    randomPropIcon->SetActive(!taken);
    SetAttention(randomPropTween, !taken);
}

void LevelStartDialog::OnSkipClick() {
    SkipLevelDialog::Show();
}

void LevelStartDialog::SkipLevel() {
    Services::Common->SkipHardLevel(Services::Common->Level);
    story::MainBoard::Ins()->SetLevelText();
    story::MainBoard::BackToHome();
    StatEvent::LevelProgress.Trigger({{"HardLevelSkip", std::to_string(Services::Common->Level)}});
    // The routine is a free function run by Timer and touches no member, so it does not need this
    // dialog when it resumes.
    Timer::RunRoutine(CheckAutoLevek());
}

}  // namespace match3
