// The home screen, the base page of the menu stack.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace story {

class MainBoard : public framework::SingleUiBehaviour<MainBoard> {
public:
    static void Show();
    // For dialogs that return straight to the home screen.
    static framework::UIGroup Group();

    void OnUIResume(bool fromCover) override;

    // Slides the controls on or off the screen.
    void ShowOrHideUI(bool show, float duration);
    // After a win: goes on to the next level, unless the home screen has something to show first.
    void AutoLevelClick();

    void SetLevelText();
    void SetEvaluationBtn();
    void SetActivityBtn();
    void ChangeActivityRedPoint();

    // Where gifts, new missions and postcards fly to.
    engine::Ref<engine::Object> decorateBtn, taskBtn, achievementBtn;
};

}  // namespace story
