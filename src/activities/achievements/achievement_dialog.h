// The album: how far each room is decorated, and the postcards.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace framework {
class SimpleScroller;
}

namespace activities {

class AchievementDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<AchievementDialog>& type);
    // With `isCanGuide` the lesson about postcards goes on in it.
    static void Show(bool isCanGuide = false);

    void OnUIClose() override;

private:
    void OnUIShowArgs(bool isCanGuide);
    void OnTabClick(int index);

    // By tab.
    std::vector<engine::Ref<framework::SimpleScroller>> scroller;
};

}  // namespace activities
