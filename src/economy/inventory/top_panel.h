// The currency bar that opens together with a dialog. Its add controls close that dialog, so it never goes in a page.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace economy {

class TopPanel : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<TopPanel>& type);

    void OnAddDiamondClick();
    void OnAddCoinClick();
    void OnAddStarClick();
    void OnAddStrengthClick();
    void OnFullStrengthClick();

    // Flies a copy of the bar's star to the target, and leaves it there, under `parent`.
    void MovePointFlyTo(const engine::Object* target, engine::Object* parent, engine::Action onDone,
                        float duration = 0.65f);

private:
    engine::Ref<engine::Object> movePoint;
};

}  // namespace economy
