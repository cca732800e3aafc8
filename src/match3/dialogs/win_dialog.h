// Pays for a won level as it opens, and offers twice as much again for a video.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace framework {
class UITweener;
}

namespace match3 {

class WinDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<WinDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnUIClose() override;

private:
    void OnGetRewardClick();
    void OnBtnContinueClick();
    void PayBonus();

    engine::Ref<engine::Text> movePoint, coinLabel, diamondLable, extraCoinLabel, extraDiamondLabel;
    engine::Ref<engine::Button> doubleBtn;
    engine::Ref<framework::UITweener> doubleTween;
    bool hard = false;
    int coinCount = 0, diamondCount = 0;
};

}  // namespace match3
