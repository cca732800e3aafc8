// Which of the home screen's buttons are shown, and which are still grey.
#include "activities/mail/mail_service.h"
#include "activities/sign_in/activity_service.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/mall/mall_service.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "home/houses/house_service.h"
#include "story/home_screen/main_board.h"
#include "story/plot/plot_service.h"

namespace story {

using namespace framework;
using client::Client;
using client::Services;
using economy::MiscConfig;

namespace {

bool SupportsPurchases() {
    return Client::Ins->Config.SupportIAP;
}

}  // namespace

// The equality checks in OpenFirstTimePopUps come after the lucky draw and wheel buttons are set,
// so at its opening level the button already shows when its dialog appears.
void MainBoard::SetBtnShow() {
    const int level = Services::Common->Level;
    ShowLocks();
    SetActivityBtn();
    luckyBtn->SetActive(level >= MiscConfig::Unlock_LuckDraw);
    // Hidden on every call, whatever the level.
    savingPig->SetActive(false);
    spinBtn->SetActive(level >= MiscConfig::Unlock_Turn);
    OpenFirstTimePopUps();
    SetVip_AdsBtnShow();
}

// The two backgrounds get opposite values, so exactly one of them shows.
void MainBoard::SetLevelText() {
    const int level = Services::Common->Level;
    const bool isHard = Services::Common->IsHardLevel(level);
    levelText->SetText(std::to_string(level));
    hardLevelBg->SetActive(isHard);
    normalLevelBg->SetActive(!isHard);
}

void MainBoard::SetEventBtn() {
    // Switching the animator off can stop it partway through a turn, so the button is set upright
    // first. It then moves only while there is a plot to play.
    eventBtnAnimator->GetObject()->SetLocalAngle(0);
    eventBtnAnimator->SetEnabled(!Services::Plot->PlayablePlots().empty());
}

void MainBoard::OpenDecorateBtn() {
    ShowOpen(decorateIcon, Feature::Decorate);
}

void MainBoard::OpenScene() {
    ShowOpen(sceneIcon, Feature::Rooms);
}

void MainBoard::CheckMail() {
    mailBtn->SetActive(Services::Mail->HaveMail());
}

// Hidden below Unlock_Activity, and hidden again once ActivityFinished is true.
void MainBoard::SetActivityBtn() {
    activityBtn->SetActive(Services::Common->Level >= MiscConfig::Unlock_Activity &&
                           !Services::Activity->ActivityFinished());
}

void MainBoard::ChangeActivityRedPoint() {
    activityRedPoint->SetActive(Services::Activity->CheckSign());
}

// Needs both: the player has not yet tapped the button, and room 101 is unlocked.
// OnEvaluationClick sets the flag that turns this off.
void MainBoard::SetEvaluationBtn() {
    evaluationBtn->SetActive(!Services::Common->Evaluation && Services::House->GetRoomInfo(BedroomId).IsUnlock());
}

// Both buttons wait for the first bedroom, but the one for removing ads also needs a build that
// supports purchases. With the bedroom unlocked and no purchases, only the online box shows.
void MainBoard::SetOnlineBoxAndAdsBtn() {
    const bool isUnlocked = Services::House->IsFirstBedRoomUnlock();
    onlineBox->SetActive(isUnlocked);
    removeAdsBtn->SetActive(isUnlocked && SupportsPurchases());
}

// Hides the button without a condition. A later SetOnlineBoxAndAdsBtn can show it again, so the
// order of the two calls matters.
void MainBoard::SetRemoveAdsBtn() {
    removeAdsBtn->SetActive(false);
}

// Sets the same button as SetVip_AdsBtnShow but by other flags, so whichever of the two runs last
// decides whether it shows.
void MainBoard::SetVipBtn() {
    vipBtn->SetActive(SupportsPurchases() && Services::Mall->IsFirstUsedDiamondRemoveAds && !Services::Common->IsVip);
}

// SetBtnShow ends with this call, so each run of it replaces what SetVipBtn had decided.
void MainBoard::SetVip_AdsBtnShow() {
    vipBtn->SetActive(SupportsPurchases() && Services::Common->RemoveAdByDiamond);
}

void MainBoard::SetMallBtn() {
    mallBtn->SetActive(false);
}

void MainBoard::SetMoreGameBtn() {
    GoMoreGameBtn->SetActive(Client::Ins->Config.SupportMoreGame);
}

}  // namespace story
