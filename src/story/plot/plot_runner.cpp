#include "story/plot/plot_runner.h"

#include "client/core/services.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/plot/plot_actions.h"
#include "story/plot/plot_service.h"

namespace story {

using namespace framework;

void PlotRunner::NextAction(PlotData& plot, int index, bool fromLoad) {
    if (PlotStepData* step = plot.GetAction(index)) {
        step->OnActionStart();
        ShowPlot(*step, index);
    } else {
        plot.CompletePlot();
        client::Services::Plot->CheckGroupComplete(fromLoad);
    }
}

void PlotRunner::ShowPlot(PlotStepData& step, int index) {
    step.DoAction(Bind(&step, [&step, index] {
        NextAction(*step.Plot, index + 1, false);
        step.OnActionEnd();
    }));
}

UIGroup PlotRunner::ShowBlock() {
    return ModPlot::Ins()->Overlay({"Plot/Block"});
}

void PlotRunner::ShowBlock(Action onDone, float duration) {
    const auto unblock = [blocker = ShowBlock(), onDone = std::move(onDone)] {
        blocker.BackThis();
        if (onDone) onDone();
    };
    Timer::Schedule(unblock, duration, ModPlot::Ins(), true);
}

}  // namespace story
