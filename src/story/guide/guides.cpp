/*
 * Runs one guide at a time from a component on the plot module's object. Begin sets the guide, its
 * step and its follow-up; CheckGuide shows the current step, and HideGuide closes it and either
 * moves on or ends the guide. Showing is a routine that blocks input for the wait, prepares the
 * step and then opens its overlay. The handles it leaves in display, blocker, overlay and reveal
 * let CloseDisplay take it down at whatever point it has reached.
 */
#include "story/guide/guides.h"

#include "activities/friend/friend_service.h"
#include "activities/tasks/task_service.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/template.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/houses/house_service.h"
#include "story/guide/gift_reveals.h"
#include "story/home_screen/main_board.h"
#include "story/plot/plot_runner.h"

namespace story {

using namespace framework;
using client::Services;

Guides& Guides::Ins() {
    // This needs the plot module to exist, which is why InAnyGuide tests for it before calling
    // here.
    return *ModPlot::Ins()->GetObject()->GetOrAdd<Guides>();
}

void Guides::StartGuide(GuideType type, Action afterGuide) {
    Ins().Begin(type, 1, std::move(afterGuide));
}

void Guides::CatTrain(int step) {
    Ins().Begin(GuideType::CatTrain, step, [] { Services::Common->CatTrain = true; });
}

void Guides::CatCard(int step) {
    Ins().Begin(GuideType::CatCard, step, [] {
        Services::Friend->CatCard = true;
        Services::Friend->IsFirstOutCard = false;
    });
}

void Guides::TaskGuide(int step) {
    Ins().Begin(GuideType::TaskGuide, step, [] { Services::Task->TaskGuide = true; });
}

void Guides::RoomGuide(int step) {
    Ins().Begin(GuideType::RoomGuide, step, [] { Services::House->RoomGuide = true; });
}

bool Guides::CheckGuide(GuideType type, int step, float wait) {
    if (!InGuide(type, step)) return false;
    // Checking a step that is already showing closes it and starts its display over.
    Ins().Display(wait);
    return true;
}

bool Guides::HideGuide(GuideType type, int step) {
    if (!InGuide(type, step)) return false;
    Guides& guides = Ins();
    guides.CloseDisplay();
    // Steps count from 1. ObtainMovePoint has 4, so ending step 3 makes step 4 current, while
    // ending step 4 ends the guide.
    if (step < GuideStepCount.at(static_cast<size_t>(type))) {
        ++guides.guideStep;
        OnStepChange.Trigger();
        return true;
    }
    // Cleared before the follow-up runs, because clearing it afterwards would wipe out a guide
    // that the follow-up had begun.
    guides.guideType = GuideType::None;
    // The follow-up may start the next guide, which brings its own.
    if (const Action after = std::exchange(guides.afterGuide, {})) after();
    // Requested after the follow-up, so that flags it sets, such as TaskGuide, are already in
    // place.
    Services::RequestSave();
    OnStepChange.Trigger();
    return true;
}

bool Guides::InGuide(GuideType type, int step) {
    return InAnyGuide() && Ins().guideType == type && Ins().guideStep == step;
}

bool Guides::InAnyGuide() {
    return ModPlot::Ins() && Ins().guideType != GuideType::None;
}

std::string Guides::StepTemplate(GuideType type, int step) {
    // None has no name: its -1 becomes a huge index, and at() throws.
    return fmt::format("Plot/Guide/{}_{}", EnumNames(type).at(static_cast<size_t>(type)).name, step);
}

void Guides::Begin(GuideType type, int step, Action after) {
    guideType = type;
    guideStep = step;
    afterGuide = std::move(after);
    OnStepChange.Trigger();
    Display(0);
}

void Guides::Display(float wait) {
    CloseDisplay();
    display = Start(DoStartGuide(wait));
}

void Guides::CloseDisplay() {
    // The routine is stopped first, so that it cannot go on to open an overlay after the rest has
    // been closed.
    display.Stop();
    blocker.BackThis();
    overlay.BackThis();
    if (reveal) reveal->Destroy();
}

Routine Guides::DoStartGuide(float wait) {
    if (wait > 0) {
        blocker = PlotRunner::ShowBlock();
        co_await RealSeconds(wait);
        blocker.BackThis();
    }
    // The overlay has to wait for this, since a reveal may still be playing under a blocker of its
    // own.
    co_await PrepareStep();
    overlay = ModPlot::Ins()->Overlay({StepTemplate(guideType, guideStep)});
}

// Gives the player what the step is about to show them how to use.
Routine Guides::PrepareStep() {
    constexpr int FeedingStep = 4;
    if (InGuide(GuideType::UnlockRoom, 1)) {
        Services::House->GetRoomInfo(MainBoard::BedroomId).Unlock();
        MainBoard::Ins()->SetEvaluationBtn();
    } else if (InGuide(GuideType::ObtainSoft, 1)) {
        co_await RevealDecoration("Plot/Guide/ObtainSoft", Services::House->FreeSoft(true).Icon());
    } else if (InGuide(GuideType::ObtainToy, 1)) {
        home::FreeDecorate& toy = Services::House->FreeToy();
        toy.UnlockByGuide();
        co_await RevealDecoration("Plot/Guide/ObtainToy", toy.Icon());
    } else if (InGuide(GuideType::CatTrain, FeedingStep)) {
        co_await RevealCatFood();
    }
}

Routine Guides::RevealDecoration(std::string templatePath, Sprite icon) {
    blocker = PlotRunner::ShowBlock();
    reveal = Instantiate(templatePath, GetObject());
    // StartTween destroys the object at its end; CloseDisplay does so for a reveal that is cut
    // short.
    co_await reveal->Get<ObtainToy>()->StartTween(icon);
    blocker.BackThis();
}

Routine Guides::RevealCatFood() {
    blocker = PlotRunner::ShowBlock();
    reveal = Instantiate("Plot/Guide/ObtainCatFood", GetObject());
    co_await reveal->Get<ObtainCatFood>()->StartTween();
    // The food is added only after the flight, so a display stopped before then adds none.
    Services::Common->ChangeItemAmount(economy::ItemType::CatFood, 1);
    blocker.BackThis();
}

}  // namespace story
