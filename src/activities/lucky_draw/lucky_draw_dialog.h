// The lucky draw: for a video, a light chases over the board and stops on a prize.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace activities {

class DrawItem;

class LuckyDrawDialog : public framework::SingleUiBehaviour<LuckyDrawDialog> {
public:
    static void Describe(engine::Type<LuckyDrawDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

private:
    void OnDrawClick();
    void OnDiamondClick();
    void OnCloseClick();

    void SetItems();
    void RefreshItem();
    engine::Routine DoCountDown();
    engine::Routine Draw();
    engine::Routine Chase(std::vector<int> cells, int target);

    engine::Ref<engine::Object> grid, catParent;
    engine::Ref<engine::Text> countDownText, diamondCount;
    std::vector<engine::Ref<DrawItem>> drawItems;
    bool drawing = false;
};

}  // namespace activities
