// A break from the level: replay, give up, a few coins for a video, and later the wheel.
#pragma once

#include <cstdint>

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace framework {
class UITweener;
}

namespace match3 {

class PauseDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<PauseDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnUIClose() override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;

private:
    void Refresh();
    void RefreshCoin();
    void RefreshPauseTimes();
    void RefreshBtnState(bool countDown);
    engine::Routine DoCountDown(std::int64_t seconds);

    void OnCoinAdClick();
    void OnReplayClick();
    void OnBtnGiveUpClick();
    void OnSpinClick();

    engine::Ref<engine::Text> coinCountText, cdText, pauseTimes;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<framework::UITweener> adTween;
    engine::Ref<engine::Object> spinBtn;
};

}  // namespace match3
