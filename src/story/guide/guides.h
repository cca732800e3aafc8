// The one guide that is leading the player through a feature. Screens report where the player has got to, and a call
// about a step that is not the current one does nothing:
//
//     Guides::CheckGuide(GuideType::TaskGuide, 2);   // the screen has opened: show the step
//     Guides::HideGuide(GuideType::TaskGuide, 2);    // its control was pressed: the step is done
#pragma once

#include "client/events/client_event.h"
#include "engine/render/sprite.h"
#include "framework/ui/stack/ui_group.h"
#include "story/guide/guide_type.h"

namespace story {

class Guides : public engine::Component {
public:
    static constexpr std::array<int, 10> GuideStepCount{4, 1, 3, 3, 4, 2, 7, 6, 2, 4};
    // Long enough for a dialog to slide in.
    static constexpr float GuideWait = 0.3f;

    // Each of these five replaces the current guide, whose follow-up is dropped, and shows the step at once.
    static void StartGuide(GuideType type, engine::Action afterGuide);
    static void CatTrain(int step);
    static void CatCard(int step);
    static void TaskGuide(int step);
    static void RoomGuide(int step);

    // Shows the step, after blocking input for `wait` seconds.
    static bool CheckGuide(GuideType type, int step, float wait = GuideWait);
    // Ends the step. The next one becomes current, but is not shown until a screen checks it.
    static bool HideGuide(GuideType type, int step);
    static bool InGuide(GuideType type, int step);
    static bool InAnyGuide();

    // "Plot/Guide/ObtainToy_2".
    static std::string StepTemplate(GuideType type, int step);

    // After a guide has begun, moved on to its next step or ended.
    static inline const client::ClientEvent<> OnStepChange;

private:
    static Guides& Ins();

    void Begin(GuideType type, int step, engine::Action after);
    void Display(float wait);
    void CloseDisplay();
    engine::Routine DoStartGuide(float wait);
    engine::Routine PrepareStep();
    engine::Routine RevealDecoration(std::string templatePath, engine::Sprite icon);
    engine::Routine RevealCatFood();

    GuideType guideType = GuideType::None;
    int guideStep = 0;
    engine::Action afterGuide;
    engine::RoutineHandle display;
    framework::UIGroup blocker, overlay;
    engine::Ref<engine::Object> reveal;
};

}  // namespace story
