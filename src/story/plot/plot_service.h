// The story and how far the player has got. Plots come in numbered groups: when all of a group's are completed its
// end plot runs, if it has one, and the next group opens.
#pragma once

#include <map>

#include "client/core/service.h"
#include "story/plot/plot_data.h"

namespace story {

class PlotService : public client::IService {
public:
    using Plots = std::vector<PlotData*>;

    void Load() override;
    void Save() override;
    // Load, from these rows in place of the game's two tables.
    void Read(const framework::JToken& plotRows, const framework::JToken& stepRows);
    static std::unique_ptr<PlotStepData> NewPlotStep(const framework::JToken& row);

    // What is left of the current group.
    Plots PlayablePlots() const;
    int GroupIndex() const { return plotIndex; }
    bool IsStoryDone() const { return plotIndex >= std::ssize(plotGroup); }
    // Throws for an unknown id.
    PlotData& GetPlot(int plotId) const { return *plotDict.at(plotId); }

    // Once the first room is on screen: plays the opening, or an end plot that was interrupted.
    void CheckPlot();
    void CheckGroupComplete(bool fromLoad);
    void NextGroup();
    // The steps that wait to change that room, one for each plot. Empty while the story is set elsewhere.
    std::vector<PlotStepData*> CheckDecorateTip(int roomId) const;

    int GetCurrentRoomCostMovePoints(int roomId) const;

    // The stars spent on each room.
    std::map<int, int> RoomCurrentMovePoint;

private:
    void ReadPlots(const framework::JToken& rows);
    void ReadSteps(const framework::JToken& rows);
    void AnnounceGroup() const;

    std::map<int, std::unique_ptr<PlotData>> plotDict;
    // Without the end plots.
    std::map<int, Plots> plotGroup;
    std::map<int, PlotData*> endPlotInGroup;
    int plotIndex = 0;
};

}  // namespace story
