/*
 * Drives a plot by passing each step a continuation that starts the one after it. Spoken lines go
 * to the dialogue view with a second continuation for skipping, and other steps do their own work.
 * When no step is left, the plot is completed and the service decides what opens next.
 */
#include "story/plot/plot_runner.h"

#include "client/core/services.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/houses/house_service.h"
#include "home/room/room_manager.h"
#include "story/plot/plot_actions.h"
#include "story/plot/plot_service.h"
#include "story/views/dialogue_plot.h"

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
    // The index moves on before the present step saves. `fromLoad` is false from here on, so the
    // check at the end of a plot with steps is not taken for the one at the game's start.
    const Action next = Bind(&step, [&step, index] {
        NextAction(*step.Plot, index + 1, false);
        step.OnActionEnd();
    });
    if (const auto* line = dynamic_cast<const DialogueAction*>(&step)) {
        DialoguePlot::Show(*line, next, Bind(&step, [&step, index] { SkipTalk(*step.Plot, index); }));
    } else {
        step.DoAction(next);
    }
}

// Starts at the line on screen and passes over the talk that follows. With talk at 2 and 3 and a
// decoration at 4, it resumes at 4. The steps passed over are neither started nor ended. Talk up
// to the end of the plot completes it, since a null step stops the loop.
void PlotRunner::SkipTalk(PlotData& plot, int index) {
    const auto isTalk = [](const PlotStepData* step) {
        return step && (step->Action == PlotAction::Dialogue || step->Action == PlotAction::Aside);
    };
    while (isTalk(plot.GetAction(index))) ++index;
    NextAction(plot, index, false);
}

void PlotRunner::GoToRoomOf(const PlotData& plot) {
    if (plot.InRoom == PlotData::NoRoom) return;
    home::RoomManager::Ins()->ChangeRoom(client::Services::House->GetRoomInfo(plot.InRoom));
}

UIGroup PlotRunner::ShowBlock() {
    return ModPlot::Ins()->Overlay({"Plot/Block"});
}

void PlotRunner::ShowBlock(Action onDone, float duration) {
    // The blocker is closed before `onDone` runs, so whatever that opens is not covered by it.
    // `onDone` may be empty.
    const auto unblock = [blocker = ShowBlock(), onDone = std::move(onDone)] {
        blocker.BackThis();
        if (onDone) onDone();
    };
    Timer::Schedule(unblock, duration, ModPlot::Ins(), true);
}

}  // namespace story
