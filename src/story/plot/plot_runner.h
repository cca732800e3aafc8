// Runs plots step by step. It keeps no state: a running plot lives in the continuation that its present step holds.
#pragma once

#include "framework/ui/stack/ui_group.h"
#include "story/plot/plot_data.h"

namespace story {

class PlotRunner {
public:
    // Runs that step, or completes the plot when none is left. `fromLoad` marks the check at the game's start.
    static void NextAction(PlotData& plot, int index, bool fromLoad);
    // Changes to the room in which the plot is set, if it names one.
    static void GoToRoomOf(const PlotData& plot);

    // Takes every tap until the caller closes the group: `blocker.BackThis()`.
    static framework::UIGroup ShowBlock();
    // The same for that many real seconds.
    static void ShowBlock(engine::Action onDone, float duration);

private:
    static void ShowPlot(PlotStepData& step, int index);
    static void SkipTalk(PlotData& plot, int index);
};

}  // namespace story
