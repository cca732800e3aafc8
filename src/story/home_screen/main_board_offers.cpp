// What the home screen brings up by itself: first-time pop-ups, guides and the next level.
#include "activities/friend/friend_service.h"
#include "activities/lucky_draw/lucky_draw_dialog.h"
#include "activities/online_box/online_box_service.h"
#include "activities/sign_in/activity_dialog.h"
#include "activities/tasks/task_service.h"
#include "activities/wheel/spin_dialog.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/mall/mall_service.h"
#include "framework/common/timer.h"
#include "home/houses/house_service.h"
#include "home/room/room_control.h"
#include "home/room/room_manager.h"
#include "story/guide/guides.h"
#include "story/home_screen/main_board.h"

namespace story {

using namespace framework;
using activities::ActivityDialog;
using activities::LuckyDrawDialog;
using activities::SpinDialog;
using client::Services;
using economy::MiscConfig;
using home::HouseService;

namespace {

// The player reaches it with a new offer waiting on the home screen.
constexpr int DreamOfferLevel = 13;
constexpr float LoginEventDelay = 0.5f;

bool IsCatInRoom() {
    const home::RoomControl* room = home::RoomManager::ShownRoom();
    return room && room->ACat();
}

bool IsCareGuideDue() {
    return !Services::Common->CatTrain && Services::Common->Level == MiscConfig::Unlock_TrainCat;
}

bool IsPostcardGuideDue() {
    const activities::FriendService& visits = *Services::Friend;
    const bool cardWaits = visits.IsHaveFriend && visits.Info && !visits.Info->GetReward &&
                           visits.Info->friendType == activities::FriendType::Card;
    return !visits.CatCard && Services::Common->Level == MiscConfig::Unlock_CatCard && cardWaits;
}

bool IsTaskGuideDue() {
    if (Services::Task->TaskGuide || Services::Common->Level < MiscConfig::Unlock_Task) return false;
    // Yesterday's tasks would be gone by the time that the guide had opened the list.
    Services::Task->CheckToRefreshTask();
    return Services::Task->ShowRedPoint();
}

}  // namespace

void MainBoard::OpenFirstTimePopUps() {
    economy::CommonService& player = *Services::Common;
    if (player.Level == MiscConfig::Unlock_LuckDraw && !player.IsFirstLucky && !LuckyDrawDialog::Ins()) {
        Services::OnlineBox->OnLineTimeAdd();
        player.IsFirstLucky = true;
        LuckyDrawDialog::Show();
    }
    if (player.Level == MiscConfig::Unlock_Activity && !player.IsFirstActivity && !ActivityDialog::Ins()) {
        player.IsFirstActivity = true;
        // Whether or not today's sign is done: the player should meet the week that has begun.
        Timer::Schedule(ActivityDialog::Show, LoginEventDelay, this);
    }
    if (player.Level == MiscConfig::Unlock_Turn && !player.IsFirstSpin && !SpinDialog::Ins()) {
        player.IsFirstSpin = true;
        SpinDialog::Show();
    }
}

void MainBoard::ContinueRoomGuide() {
    HouseService& house = *Services::House;
    if (house.RoomGuide) return;

    if (Guides::HideGuide(GuideType::RoomGuide, 3)) {
        house.isDecorateBtn = true;
        HouseService::OnDecorateBtn.Trigger();
    }
    Guides::CheckGuide(GuideType::RoomGuide, 4);

    if (const home::RoomInfo& room = house.CurrentRoom(); !room.CompleteReward && room.CheckComplete()) {
        house.RoomFixed = true;
        house.isSceneBtn = true;
        HouseService::OnSceneBtn.Trigger();
    }
}

// One at a time: when two are due, the second follows once the first has ended and the player is back here. The first
// two come first because each has only the one level at which it is due.
void MainBoard::StartDueGuide() {
    if (Guides::InAnyGuide()) return;
    guideStarted = true;
    if (IsCareGuideDue() && IsCatInRoom()) {
        Guides::CatTrain(1);
    } else if (IsPostcardGuideDue() && IsCatInRoom()) {
        Guides::CatCard(1);
    } else if (IsTaskGuideDue()) {
        Guides::TaskGuide(1);
    } else if (!Services::House->RoomGuide && Services::House->RoomFixed) {
        Guides::RoomGuide(1);
    } else {
        guideStarted = false;
    }
}

void MainBoard::AutoLevelClick() {
    const economy::CommonService& player = *Services::Common;
    const bool isGuiding = Guides::InGuide(GuideType::ObtainMovePoint, 3) || Guides::InGuide(GuideType::CatCard, 1) ||
                           Guides::InGuide(GuideType::TaskGuide, 1) || Guides::InGuide(GuideType::RoomGuide, 1) ||
                           IsCareGuideDue();
    const bool hasNews = Timer::IsDialogShow() ||
                         (player.Level == DreamOfferLevel && !Services::Mall->IsFindDreamGuide) ||
                         (player.Level == MiscConfig::Unlock_Activity && player.IsFirstActivity);
    if (!isGuiding && !hasNews) OnLevelClick();
}

}  // namespace story
