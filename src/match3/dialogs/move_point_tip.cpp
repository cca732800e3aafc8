/*
 * Overlays the picture tips and lets them grow into view one after another.
 */
#include "match3/dialogs/move_point_tip.h"

#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_mod.h"

namespace match3 {

using namespace framework;

void MovePointTip::Describe(Type<MovePointTip>& type) {
    type.Field("tips", &MovePointTip::tips);
}

void MovePointTip::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/MovePointTip"});
}

void MovePointTip::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    for (int turn = 0; Object * tip : tips) {
        // From() makes zero the scale to start from. The delays are 0.2 apart, so the third
        // picture waits 0.4.
        tween::Scale(tip, 0.0f, 0.5f).From().SetEase(Ease::OutCubic).SetDelay(0.2f * turn++);
    }
}

}  // namespace match3
