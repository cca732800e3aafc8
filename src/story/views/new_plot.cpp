/*
 * Pops up one cell for each new plot, then shrinks them all into the main board's button.
 * OnUIShowArgs builds the cells and starts FlyToButton, which closes the overlay and runs onDone
 * at the end.
 */
#include "story/views/new_plot.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/home_screen/main_board.h"
#include "story/views/plot_item.h"

namespace story {

using namespace framework;

namespace {

constexpr float GrowTime = 0.3f, Stagger = 0.1f, ReadingTime = 1, FlightTime = 0.6f;
constexpr float ButtonPop = 1.45f, ButtonPopTime = 0.3f;

}  // namespace

void NewPlot::Describe(Type<NewPlot>& type) {
    type.Field("plotTemplate", &NewPlot::plotTemplate);
    type.Field("plotParent", &NewPlot::plotParent);
    type.Handler("OnUIShowArgs", &NewPlot::OnUIShowArgs);
}

void NewPlot::Show(std::vector<PlotData*> plots, Action onDone) {
    if (!plots.empty()) ModPlot::Ins()->Overlay({"UI/AlphaBg", "Plot/NewPlot"}, std::move(plots), std::move(onDone));
}

void NewPlot::OnUIShowArgs(std::vector<PlotData*> plots, Action onDone) {
    float delay = 0;
    for (const PlotData* plot : plots) {
        PlotItem* cell = Clone(plotTemplate, plotParent);
        cell->SetPlot(*plot);
        // The third cell starts at 0.2 seconds and is full size at 0.5. Beyond eight cells, the
        // last would still be growing when ReadingTime ends.
        tween::Scale(cell->GetObject(), 0, GrowTime).From().SetEase(Ease::OutBack).SetDelay(delay);
        delay += Stagger;
    }
    // Hidden only after the loop, so that the clones are made from an active template.
    plotTemplate->GetObject()->SetActive(false);
    Start(FlyToButton(std::move(onDone)));
}

Routine NewPlot::FlyToButton(Action onDone) {
    co_await Seconds(ReadingTime);
    const Ref<Object> button = MainBoard::Ins()->taskBtn;
    // Not awaited, so it runs alongside the move, which takes equally long.
    tween::Scale(plotParent, 0, FlightTime).SetEase(Ease::InBack);
    co_await tween::Move(plotParent, button->Position(), FlightTime).SetEase(Ease::InBack);

    CloseOwnGroup();
    tween::Scale(button, ButtonPop, ButtonPopTime).From();
    if (onDone) onDone();
}

}  // namespace story
