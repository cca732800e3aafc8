// The mission list, where stars buy the plots of the current group.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace framework {
class SimpleScroller;
}

namespace story {

class PlotTaskDialog : public framework::SingleUiBehaviour<PlotTaskDialog> {
public:
    static void Describe(engine::Type<PlotTaskDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    // Flies a star from the currency bar. Nothing can be pressed until it has landed.
    void MovePointFlyTo(const engine::Object* target, engine::Action onDone);

private:
    engine::Ref<framework::SimpleScroller> scroller;
    engine::Ref<engine::Object> allCompleteText;
    float rowHeight = 0;
};

}  // namespace story
