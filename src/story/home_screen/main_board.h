// The home screen: the base page of the menu stack, with a button for every feature, laid over the room.
#pragma once

#include <optional>
#include <vector>

#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace economy {
class LimitedGiftItem;
enum class MallGiftType;
}  // namespace economy

namespace framework {
class UITweener;
}

namespace story {

class MainBoard : public framework::SingleUiBehaviour<MainBoard>, public framework::BackKeyHandler {
public:
    static constexpr float SlideTime = 0.5f;
    // The second room. A player who has got this far may be asked for a rating.
    static constexpr int BedroomId = 101;

    static void Describe(engine::Type<MainBoard>& type);
    static void Show();
    // For dialogs that return straight to the home screen.
    static framework::UIGroup Group();
    // Closes everything above the home screen. False when that is not open.
    static bool BackToHome();
    // ShowOrHideUI, if there is a home screen.
    static void SlideControls(bool show, float duration = SlideTime);

    void OnUIShow(framework::UIArgs args) override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;
    bool OnBackKey() override;

    // Slides the controls on or off the screen. Asking for the same again does nothing.
    void ShowOrHideUI(bool show, float duration);
    // After a win: goes on to the next level, unless the home screen has something to show first.
    void AutoLevelClick();

    void SetLevelText();
    void SetEvaluationBtn();
    void SetActivityBtn();
    void ChangeActivityRedPoint();

    // Where gifts, new missions and postcards fly to.
    engine::Ref<engine::Object> decorateBtn, taskBtn, achievementBtn;

private:
    using ObjectRef = engine::Ref<engine::Object>;

    void OnUpdate() override;
    void Listen();
    void SlideGroup(const std::vector<ObjectRef>& group, float offset, float duration);

    // ---- main_board_rules.cpp: which buttons show
    void SetBtnShow();
    void SetOnlineBoxAndAdsBtn();
    void SetRemoveAdsBtn();
    void SetVipBtn();
    void SetVip_AdsBtnShow();
    void SetMallBtn();
    void SetMoreGameBtn();
    void SetEventBtn();
    void OpenDecorateBtn();
    void OpenScene();
    void CheckMail();

    // ---- main_board_locks.cpp
    // What opens with a level or with the story. Until then its button is grey and wears a lock, and a tap on it says
    // when it opens.
    enum class Feature { Care, Tasks, Album, Decorate, Rooms };
    static bool IsOpen(Feature feature);
    // False, after telling the player when it opens, for a feature that is not open yet.
    static bool CheckOpen(Feature feature);
    // On every show and resume, and whenever a guide moves on or the story opens a button.
    void ShowLocks();
    // Greys the button of that face, locks it and hides its badge while the feature is closed.
    static void ShowOpen(const engine::Object* face, Feature feature);

    // ---- main_board_offers.cpp: what the screen brings up by itself
    void OpenFirstTimePopUps();
    void ContinueRoomGuide();
    void StartDueGuide();

    // ---- main_board_gifts.cpp. The last three are for a template that wants to bring the offers up.
    void SpawnGift(economy::MallGiftType kind);
    void SetLimitedGift();
    void GetBox();
    void CheckFindDreamDialog();

    // ---- main_board_buttons.cpp
    static void DescribeButtons(engine::Type<MainBoard>& type);
    void OnLevelClick();
    void OnPlotClick();
    void OnTrainClick();
    void OnSceneClick();
    void OnDecorateClick();
    void OnPhotoClick();
    void OnTaskClick();
    void OnAchievementClick();
    void OnActivityClick();
    void OnLuckyDrawClick();
    void OnSpinClick();
    void OnMailClick();
    void OnOnLineBoxClick();
    void OnShopClick();
    void OnMallClick();
    void OnClickVip();
    void OnFreeDiamondClick();
    void OnRemoveAdsClick();
    void OnEvaluationClick();
    void OnSettingClick();
    void OnMoreGameClick();

    // The groups that slide. Each rests at its anchors.
    std::vector<ObjectRef> tops, lefts, rights, middleLefts;
    engine::Ref<engine::Text> levelText;
    ObjectRef normalLevelBg, hardLevelBg;
    ObjectRef mailBtn, mallBtn, activityBtn, evaluationBtn, onlineBox, luckyBtn, savingPig, spinBtn, removeAdsBtn,
        vipBtn, GoMoreGameBtn;
    // Grey and locked until their features open.
    ObjectRef trainIcon, sceneIcon, decorateIcon, achievementIcon, taskIcon;
    engine::Ref<framework::UITweener> spinIcon;
    ObjectRef activityLightIcon, activityRedPoint;
    engine::Ref<engine::Animator> eventBtnAnimator;
    ObjectRef giftParent;
    engine::Ref<economy::LimitedGiftItem> giftComplete;

    ObjectRef giftBubble;
    std::optional<bool> uiStatus;
    // A guide that this screen started, so that the next one that is due follows it once it has ended.
    bool guideStarted = false;
};

}  // namespace story
