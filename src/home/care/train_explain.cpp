/*
 * Opens the help overlay and lets its tips grow in one after another.
 */
#include "home/care/train_explain.h"

#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_mod.h"

namespace home {

void TrainExplain::Describe(Type<TrainExplain>& type) {
    type.Field("tips", &TrainExplain::tips);
}

void TrainExplain::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TrainExplain"});
}

void TrainExplain::OnUIShow(UIArgs) {
    constexpr float Interval = 0.2f;
    float delay = 0;
    for (Object* tip : tips) {
        // From makes 0 the starting scale and the tip's own scale the end. The first tip starts at
        // once, the second after 0.2 seconds, the third after 0.4.
        tween::Scale(tip, 0, 0.5f).From().SetEase(Ease::OutCubic).SetDelay(delay);
        delay += Interval;
    }
}

}  // namespace home
