/*
 * Runs the home screen: it fills in the buttons, slides them in and out, and starts guides when
 * the player comes back. OnUIShow sets everything once and Listen then keeps it current through
 * events, while OnUpdate polls what has no event here. OnUIPause and OnUIResume send the controls
 * away for a dialog and bring them back. All these slides go through ShowOrHideUI, whose uiStatus
 * remembers the side the controls are on.
 */
#include "story/home_screen/main_board.h"

#include "activities/friend/friend_service.h"
#include "activities/mail/mail_service.h"
#include "activities/sign_in/activity_service.h"
#include "activities/today/today_service.h"
#include "client/core/services.h"
#include "client/dialogs/exit_game_dialog.h"
#include "economy/mall/limited_gift_item.h"
#include "economy/mall/mall_service.h"
#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/tweens/ui_tweener.h"
#include "home/houses/house_service.h"
#include "story/guide/guides.h"

namespace story {

using namespace framework;
using client::Services;
using home::HouseService;

namespace {

// How far each group slides to be off the screen.
constexpr float TopsAway = -1500, LeftsAway = -1000, RightsAway = 400;
constexpr float FriendCheckPeriod = 1;

}  // namespace

void MainBoard::Describe(Type<MainBoard>& type) {
    type.Field("tops", &MainBoard::tops);
    type.Field("lefts", &MainBoard::lefts);
    type.Field("rights", &MainBoard::rights);
    type.Field("middleLefts", &MainBoard::middleLefts);
    type.Field("levelText", &MainBoard::levelText);
    type.Field("normalLevelBg", &MainBoard::normalLevelBg);
    type.Field("hardLevelBg", &MainBoard::hardLevelBg);
    type.Field("mailBtn", &MainBoard::mailBtn);
    type.Field("mallBtn", &MainBoard::mallBtn);
    type.Field("activityBtn", &MainBoard::activityBtn);
    type.Field("evaluationBtn", &MainBoard::evaluationBtn);
    type.Field("onlineBox", &MainBoard::onlineBox);
    type.Field("luckyBtn", &MainBoard::luckyBtn);
    type.Field("savingPig", &MainBoard::savingPig);
    type.Field("spinBtn", &MainBoard::spinBtn);
    type.Field("removeAdsBtn", &MainBoard::removeAdsBtn);
    type.Field("vipBtn", &MainBoard::vipBtn);
    type.Field("GoMoreGameBtn", &MainBoard::GoMoreGameBtn);
    type.Field("trainIcon", &MainBoard::trainIcon);
    type.Field("sceneIcon", &MainBoard::sceneIcon);
    type.Field("decorateIcon", &MainBoard::decorateIcon);
    type.Field("achievementIcon", &MainBoard::achievementIcon);
    type.Field("taskIcon", &MainBoard::taskIcon);
    type.Field("spinIcon", &MainBoard::spinIcon);
    type.Field("activityLightIcon", &MainBoard::activityLightIcon);
    type.Field("activityRedPoint", &MainBoard::activityRedPoint);
    type.Field("eventBtnAnimator", &MainBoard::eventBtnAnimator);
    // ObtainToy flies its gift to this button, so its position matters beyond this screen.
    type.Field("decorateBtn", &MainBoard::decorateBtn);
    type.Field("taskBtn", &MainBoard::taskBtn);
    type.Field("achievementBtn", &MainBoard::achievementBtn);
    type.Field("giftParent", &MainBoard::giftParent);
    type.Field("giftComplete", &MainBoard::giftComplete);
    type.Handler("SetLimitedGift", &MainBoard::SetLimitedGift);
    type.Handler("GetBox", &MainBoard::GetBox);
    type.Handler("CheckFindDreamDialog", &MainBoard::CheckFindDreamDialog);
    DescribeButtons(type);
}

void MainBoard::Show() {
    ModMenu::Ins()->Cover({"UI/MainBoard"});
}

UIGroup MainBoard::Group() {
    // Without a board this is a default group, so that callers need not test Ins() themselves.
    return Ins() ? Ins()->OwnGroup() : UIGroup();
}

bool MainBoard::BackToHome() {
    const UIGroup home = Group();
    if (home.IsOpen()) ModMenu::Ins()->BackTo(home);
    // Asked again after BackTo, so the result tells how things stand once the other screens have
    // been left.
    return home.IsOpen();
}

void MainBoard::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    SetOnlineBoxAndAdsBtn();
    SetVipBtn();
    SetRemoveAdsBtn();
    SetEvaluationBtn();
    SetLevelText();
    OpenDecorateBtn();
    OpenScene();
    CheckMail();
    SetMallBtn();
    SetEventBtn();
    ChangeActivityRedPoint();
    SetMoreGameBtn();
    // The setters above have already shown the present state; the listeners are for changes from
    // here on.
    Listen();
    Timer::LoopTask(Bind(this, [] { Services::Friend->SpawnFriend(); }), FriendCheckPeriod);

    // A duration of zero puts the groups off the screen at once, which gives the next call a
    // distance to slide. It takes effect only if uiStatus is still true, since a repeated state is
    // ignored.
    ShowOrHideUI(false, 0);
    ShowOrHideUI(true, SlideTime);
    // Last, because a pop-up that it opens sends the controls away again.
    SetBtnShow();
}

void MainBoard::Listen() {
    Services::Mail->MailChange.Add(this, &MainBoard::CheckMail);
    economy::MallService::OnSpawnMainBoardGift.Register(this, &MainBoard::SpawnGift);
    // Both buttons are set again, as this one event bears on the two of them.
    economy::MallService::OnUseDiamondRemoveAds.Register(this, [this] {
        SetVipBtn();
        SetRemoveAdsBtn();
    });
    HouseService::OnOnlineBoxAndAdsUnlock.Register(this, &MainBoard::SetOnlineBoxAndAdsBtn);
    HouseService::OnDecorateBtn.Register(this, &MainBoard::OpenDecorateBtn);
    HouseService::OnSceneBtn.Register(this, &MainBoard::OpenScene);
    // A lesson's step may be what opens the album.
    Guides::OnStepChange.Register(this, &MainBoard::ShowLocks);
}

void MainBoard::OnUIPause(bool cover) {
    // Under a full cover the controls stay where they are; they slide away only for something that
    // leaves the board in view.
    if (!cover) ShowOrHideUI(false, SlideTime);
}

void MainBoard::OnUIResume(bool fromCover) {
    // This comes first, because anything below may open a dialog.
    if (ModMenu::Ins()->CurrentGroup() == OwnGroup()) ShowOrHideUI(true, SlideTime);
    // Its pop-up may send the controls away, so it has to follow the slide in.
    SetBtnShow();
    SetEventBtn();
    ContinueRoomGuide();
    if (!fromCover) {
        // Back from a dialog, a guide starts only if guideStarted is set and none is running.
        // After a cover, StartDueGuide is called without these tests.
        if (guideStarted && !Guides::InAnyGuide()) StartDueGuide();
        return;
    }

    SetLevelText();
    // This does nothing unless step 3 is current. HideGuide made it so when step 2 ended but did
    // not show it, so the return to this screen does.
    Guides::CheckGuide(GuideType::ObtainMovePoint, 3);
    StartDueGuide();
}

void MainBoard::OnUpdate() {
    // Time alone can make the spin ready, so it is compared in every update. A stamp of 1000
    // lights the icon from timestamp 1000 on, and a missing stamp counts as 0, which means ready.
    const bool canSpin =
        Services::Today->GetValue(activities::TodayType::SpinStamp, 0).OptLong() <= TimeUtil::Timestamp();
    spinIcon->SetEnabled(canSpin);
    activityLightIcon->SetActive(Services::Activity->CheckSign());
}

bool MainBoard::OnBackKey() {
    client::ExitGameDialog::Show();
    return true;
}

void MainBoard::SlideControls(bool show, float duration) {
    // Callers may use this when there is no board; it then does nothing.
    if (Ins()) Ins()->ShowOrHideUI(show, duration);
}

void MainBoard::ShowOrHideUI(bool show, float duration) {
    // A repeated state returns here even with another duration, so a running slide is not
    // restarted. The ads buttons and the online box below are not set again either.
    if (uiStatus == show) return;
    uiStatus = show;
    SetVip_AdsBtnShow();
    // The box needs all three: controls coming in, today's reward not yet taken and the first
    // bedroom unlocked. Slides to the other side are the only moments at which this method looks
    // at them.
    onlineBox->SetActive(show && !Services::Today->GetTodayOnlineReward && Services::House->IsFirstBedRoomUnlock());

    // Works as a factor on the distances: hiding sends the tops to -1500, and showing sends them
    // to 0.
    const float away = show ? 0 : 1;
    SlideGroup(tops, TopsAway * away, duration);
    SlideGroup(lefts, LeftsAway * away, duration);
    SlideGroup(middleLefts, LeftsAway * away, duration);
    SlideGroup(rights, RightsAway * away, duration);
}

// Each part rests at anchored position zero on both axes. One laid out elsewhere would be moved
// there by the first slide, so an offset has to come from a parent or the anchors.
void MainBoard::SlideGroup(const std::vector<ObjectRef>& group, float offset, float duration) {
    for (const ObjectRef& part : group) {
        // A slide still under way would pull against the new one. This ends the part's other
        // tweens too.
        tween::KillAll(part);
        if (duration > 0) {
            // The move starts from wherever the part is now, so a slide that is reversed halfway
            // turns round without a jump.
            tween::AnchoredMove(part, {offset, 0}, duration).SetEase(Ease::OutCubic);
        } else {
            part->SetAnchoredPosition({offset, 0});
        }
    }
}

}  // namespace story
