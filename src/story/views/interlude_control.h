// A close-up between two scenes: one picture, or a short sequence that a tap sets going.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace story {

class InterludeAction;

class InterludeControl : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<InterludeControl>& type);
    static void Show(const InterludeAction& step, engine::Action onDone);

    void OnNextClick();
    // Each of these plays the sequence of the interlude with that number.
    void OnInterlude1Click();
    void OnInterlude2Click();
    void OnInterlude3Click();
    void OnInterlude16Click();

private:
    void OnUIShowArgs(engine::Action done);
    // Closes it once the last picture has been seen.
    void DoOnDone();

    float waitDuration = 1;
    // It waits for a tap.
    bool clickBack = false;
    engine::Ref<engine::Object> obj1, obj2, obj3, obj4;
    engine::Action onDone;
    engine::RoutineHandle closing;
};

}  // namespace story
