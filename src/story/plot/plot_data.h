// One plot of the story: a short script of steps that the player buys with stars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "story/plot/plot_step_data.h"

namespace story {

enum class PlotIconType { Dialogue, Clear, Decorate, NewDay, ToPlace, OpenDoor };

class PlotData : public engine::Tracked {
public:
    static constexpr int NoRoom = 0;

    explicit PlotData(const framework::JToken& row);

    std::string CompletedKey() const;
    bool Completed() const;
    // Its stars are spent, so a plot that was interrupted starts again for nothing.
    bool Paid() const;
    void MarkPaid();
    int Price() const { return Paid() ? 0 : MovePoint; }

    std::string Desc() const;
    engine::Sprite Icon() const;

    // Null past the last step.
    PlotStepData* GetAction(int index) const;
    void LoadStep(std::unique_ptr<PlotStepData> step);
    // The first step that changes something in the room; null without one.
    PlotStepData* DecorateTip() const;
    void CompletePlot();

    const int Group;
    const int PlotId;
    const int MovePoint;  // The cost in stars.
    const PlotIconType IconType;
    const int InRoom;
    const bool HintPlot;  // Announced when its group opens.

private:
    std::string PaidKey() const;

    std::vector<std::unique_ptr<PlotStepData>> plotStep;
};

}  // namespace story
