// What each of the home screen's buttons opens.
#include "activities/achievements/achievement_dialog.h"
#include "activities/lucky_draw/lucky_draw_dialog.h"
#include "activities/mail/mail_dialog.h"
#include "activities/online_box/online_box_dialog.h"
#include "activities/sign_in/activity_dialog.h"
#include "activities/tasks/event_record_dialog.h"
#include "activities/today/today_service.h"
#include "activities/wheel/spin_dialog.h"
#include "client/ads/remove_ads_dialog.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "client/dialogs/evaluation_dialog.h"
#include "client/dialogs/setting_dialog.h"
#include "client/native/native_module.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/extra_free_diamond.h"
#include "economy/mall/mall_dialog.h"
#include "economy/mall/vip_dialog.h"
#include "economy/shop/shop_dialog.h"
#include "engine/assets/type.h"
#include "home/care/train_board.h"
#include "home/cats/cat_service.h"
#include "home/decorating/decorate_dialog.h"
#include "home/photo/photo_dialog.h"
#include "home/picker/scene_dialog.h"
#include "match3/dialogs/level_over_dialog.h"
#include "match3/dialogs/level_start_dialog.h"
#include "story/guide/guides.h"
#include "story/home_screen/main_board.h"
#include "story/missions/plot_task_dialog.h"

namespace story {

using namespace framework;
using client::Services;

namespace {

// Biscuit, who is there from the start.
constexpr int FirstCatId = 102;

}  // namespace

// Each handler is registered under a string that stands apart from the C++ name, so renaming a
// method here leaves its string as it was. A new button method needs a line of its own in this
// list as well as its declaration in the header.
void MainBoard::DescribeButtons(Type<MainBoard>& type) {
    type.Handler("OnLevelClick", &MainBoard::OnLevelClick);
    type.Handler("OnPlotClick", &MainBoard::OnPlotClick);
    type.Handler("OnTrainClick", &MainBoard::OnTrainClick);
    type.Handler("OnSceneClick", &MainBoard::OnSceneClick);
    type.Handler("OnDecorateClick", &MainBoard::OnDecorateClick);
    type.Handler("OnPhotoClick", &MainBoard::OnPhotoClick);
    type.Handler("OnTaskClick", &MainBoard::OnTaskClick);
    type.Handler("OnAchievementClick", &MainBoard::OnAchievementClick);
    type.Handler("OnActivityClick", &MainBoard::OnActivityClick);
    type.Handler("OnLuckyDrawClick", &MainBoard::OnLuckyDrawClick);
    type.Handler("OnSpinClick", &MainBoard::OnSpinClick);
    type.Handler("OnMailClick", &MainBoard::OnMailClick);
    type.Handler("OnOnLineBoxClick", &MainBoard::OnOnLineBoxClick);
    type.Handler("OnShopClick", &MainBoard::OnShopClick);
    type.Handler("OnMallClick", &MainBoard::OnMallClick);
    type.Handler("OnClickVip", &MainBoard::OnClickVip);
    // Two registered names lead to the same method, so a tap that arrives as OnMoneyClick also
    // opens ExtraFreeDiamond.
    type.Handler("OnMoneyClick", &MainBoard::OnFreeDiamondClick);
    type.Handler("OnFreeDiamondClick", &MainBoard::OnFreeDiamondClick);
    type.Handler("OnRemoveAdsClick", &MainBoard::OnRemoveAdsClick);
    type.Handler("OnEvaluationClick", &MainBoard::OnEvaluationClick);
    type.Handler("OnSettingClick", &MainBoard::OnSettingClick);
    type.Handler("OnMoreGameClick", &MainBoard::OnMoreGameClick);
}

// AutoLevelClick calls this too, after a win, so whatever is added here also runs without a tap.
void MainBoard::OnLevelClick() {
    // With no level left to play the lessons end all the same, or they would wait on this button for ever.
    Guides::HideGuide(GuideType::ObtainMovePoint, 1);
    Guides::HideGuide(GuideType::ObtainMovePoint2, 1);
    // At the last level there is nothing to start, so LevelOverDialog takes the place of the start
    // dialog.
    if (Services::Common->CheckMaxLevel()) {
        match3::LevelOverDialog::Show();
    } else {
        match3::LevelStartDialog::Show();
    }
}

// Ends step 3 of the ObtainMovePoint lesson before the list opens. PlotTaskDialog::OnUIShow then
// checks for step 4, and MainTaskItem::OnGetClick hides that one.
void MainBoard::OnPlotClick() {
    Guides::HideGuide(GuideType::ObtainMovePoint, 3);
    PlotTaskDialog::Show();
}

// CheckOpen shows the tip itself when the feature is closed, so there is no else branch here or in
// the handlers below. The cat passed on is the one with id 102, whichever cat is in the room.
void MainBoard::OnTrainClick() {
    if (CheckOpen(Feature::Care)) home::TrainBoard::Show(Services::Cat->Item(FirstCatId));
}

// The guide steps are hidden before the lock is checked, so a tap ends them even when it only
// brings up the tip. StartDueGuide is what starts step 1 of RoomGuide.
void MainBoard::OnSceneClick() {
    Guides::HideGuide(GuideType::UnlockRoom, 1);
    Guides::HideGuide(GuideType::RoomGuide, 1);
    if (CheckOpen(Feature::Rooms)) home::SceneDialog::Show();
}

// Works in the same order as OnSceneClick: lessons first, lock second. The lock follows
// isDecorateBtn, which ContinueRoomGuide sets once step 3 of RoomGuide is hidden.
void MainBoard::OnDecorateClick() {
    Guides::HideGuide(GuideType::ObtainToy, 1);
    Guides::HideGuide(GuideType::ObtainSoft, 1);
    if (CheckOpen(Feature::Decorate)) home::DecorateDialog::Show();
}

void MainBoard::OnPhotoClick() {
    home::PhotoDialog::Show();
}

// StartDueGuide starts this guide only from level Unlock_Task on, the same level that CheckOpen
// asks for, so a tap made in answer to the guide gets past the lock.
void MainBoard::OnTaskClick() {
    Guides::HideGuide(GuideType::TaskGuide, 1);
    if (CheckOpen(Feature::Tasks)) activities::EventRecordDialog::Show();
}

void MainBoard::OnAchievementClick() {
    // The album may be open only because step 4 of CatCard is running, and hiding the step takes
    // that reason away. A check made after it could then refuse the very tap that the guide asked
    // for, so this branch skips CheckOpen. It is also the one route that passes true to the
    // dialog.
    if (Guides::HideGuide(GuideType::CatCard, 4)) {
        activities::AchievementDialog::Show(true);
    } else if (CheckOpen(Feature::Album)) {
        activities::AchievementDialog::Show(false);
    }
}

// There is no lock check here, nor for the lucky draw and the wheel. Below their levels
// SetActivityBtn and SetBtnShow hide those buttons outright instead of greying them.
void MainBoard::OnActivityClick() {
    activities::ActivityDialog::Show();
}

void MainBoard::OnLuckyDrawClick() {
    activities::LuckyDrawDialog::Show();
}

void MainBoard::OnSpinClick() {
    activities::SpinDialog::Show();
}

// CheckMail hides this button while there is no mail.
void MainBoard::OnMailClick() {
    activities::MailDialog::Show();
}

void MainBoard::OnOnLineBoxClick() {
    activities::OnlineBoxDialog::Show();
}

void MainBoard::OnShopClick() {
    economy::ShopDialog::Show();
}

void MainBoard::OnMallClick() {
    economy::MallDialog::Show();
}

void MainBoard::OnClickVip() {
    economy::VipDialog::Show();
}

void MainBoard::OnFreeDiamondClick() {
    economy::ExtraFreeDiamond::Show();
}

// The flag is set as soon as the dialog has been asked for and does not wait for what the player
// does in it.
void MainBoard::OnRemoveAdsClick() {
    client::RemoveAdsDialog::Show();
    Services::Today->EnableRemoveAdsFlag();
}

// The flag is set and a save requested before the dialog opens, so one tap uses up the button
// whatever the player answers. SetEvaluationBtn reads the same flag and keeps the button hidden on
// later calls.
void MainBoard::OnEvaluationClick() {
    Services::Common->Evaluation = true;
    Services::RequestSave();
    evaluationBtn->SetActive(false);
    client::EvaluationDialog::Show();
}

void MainBoard::OnSettingClick() {
    client::SettingDialog::Show();
}

void MainBoard::OnMoreGameClick() {
    client::Client::Ins->Native->MoreGame();
}

}  // namespace story
