// What the home screen brings up by itself: first-time pop-ups, guides and the next level.
#include "activities/tasks/task_service.h"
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
using client::Services;
using economy::MiscConfig;
using home::HouseService;

namespace {

// The player reaches it with a new offer waiting on the home screen.
constexpr int DreamOfferLevel = 13;

bool IsCatInRoom() {
    const home::RoomControl* room = home::RoomManager::ShownRoom();
    return room && room->ACat();
}

bool IsCareGuideDue() {
    return !Services::Common->CatTrain && Services::Common->Level == MiscConfig::Unlock_TrainCat;
}

bool IsTaskGuideDue() {
    return !Services::Task->TaskGuide && Services::Common->Level >= MiscConfig::Unlock_Task &&
           Services::Task->ShowRedPoint();
}

}  // namespace

void MainBoard::OpenFirstTimePopUps() {}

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

// One at a time. The first two come first because each has only the one level at which it is due.
void MainBoard::StartDueGuide() {
    if (Guides::InAnyGuide()) return;
    if (IsCareGuideDue() && IsCatInRoom()) {
        Guides::CatTrain(1);
    } else if (IsTaskGuideDue()) {
        Guides::TaskGuide(1);
    } else if (!Services::House->RoomGuide && Services::House->RoomFixed) {
        Guides::RoomGuide(1);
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
