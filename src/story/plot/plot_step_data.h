// Base of the steps that a plot is made of.
#pragma once

#include "engine/core/ref.h"
#include "framework/json/json.h"

namespace story {

class PlotData;

enum class PlotAction {
    Dialogue = 1,
    Guide,
    CleanPoor,
    Interlude,
    Decorate,
    Aside,
    AddCat,
    ToRoom,
    AddMail,
    Background
};

class PlotStepData : public engine::Tracked {
public:
    explicit PlotStepData(PlotAction kind) : Action(kind) {}

    // The shabby object or the slot that the step changes; 0 for the other kinds.
    virtual int ID() const { return 0; }
    virtual void OnActionStart();
    // Does the step's work, and calls `next` exactly once when it is over.
    virtual void DoAction(engine::Action next) { next(); }
    // Saves what the step changed. By now the following step has started.
    virtual void OnActionEnd();

    const PlotAction Action;
    engine::Ref<PlotData> Plot;
};

}  // namespace story
