// Announces the missions of a group that has just opened, and tucks them into the mission button.
#pragma once

#include <vector>

#include "framework/ui/stack/ui_behaviour.h"

namespace story {

class PlotData;
class PlotItem;

class NewPlot : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<NewPlot>& type);
    // Does nothing at all for an empty list.
    static void Show(std::vector<PlotData*> plots, engine::Action onDone = {});

private:
    void OnUIShowArgs(std::vector<PlotData*> plots, engine::Action onDone);
    engine::Routine FlyToButton(engine::Action onDone);

    engine::Ref<PlotItem> plotTemplate;
    engine::Ref<engine::Object> plotParent;
};

}  // namespace story
