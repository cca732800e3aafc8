/*
 * Loads the plots and their steps, keeps the number of the current group and moves the story from
 * group to group. The dictionary owns the plots, while the group lists and the end plots are plain
 * pointers into it. The runner calls CheckGroupComplete after each completed plot; that starts the
 * group's end plot, or opens the next group once the end plot is done or there is none. Groups
 * have to be numbered from 0 without gaps, because the end of the story is found by comparing the
 * index with the number of groups.
 */
#include "story/plot/plot_service.h"

#include "activities/sign_in/sign_service.h"
#include "client/core/defines.h"
#include "client/core/services.h"
#include "engine/core/strings.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "home/houses/house_service.h"
#include "home/room/room_control.h"
#include "home/room/room_manager.h"
#include "story/plot/plot_actions.h"
#include "story/plot/plot_runner.h"
#include "story/views/new_plot.h"

namespace story {

using namespace framework;
using client::Services;

namespace {

constexpr std::string_view MovePointsKey = "MovePoints";
// Before the day's sign-in pop-ups.
constexpr float SignDelay = 0.2f, SignDelayAfterNews = 1;

}  // namespace

void PlotService::Load() {
    Read(Utils::GetLocalJson("PlotData"), Utils::GetLocalJson("PlotStepData"));
}

// The order matters: steps need their plots, and they also need plotIndex to tell which cleaning
// lies in the past.
void PlotService::Read(const JToken& plotRows, const JToken& stepRows) {
    ReadPlots(plotRows);
    plotIndex = EncryptedPrefs::GetInt(client::Defines::PlotIndex, 0);
    ReadSteps(stepRows);
    for (const JToken& spent : Utils::GetJson(MovePointsKey)) {
        // An entry whose name is not a number is passed over.
        if (const auto roomId = ParseNumber<int>(spent.Name())) RoomCurrentMovePoint[*roomId] = spent.OptInt();
    }
}

// The lists of pointers are emptied before the dictionary that owns the plots.
void PlotService::ReadPlots(const JToken& rows) {
    plotGroup.clear();
    endPlotInGroup.clear();
    plotDict.clear();
    for (const JToken& row : rows) {
        auto made = std::make_unique<PlotData>(row);
        PlotData* plot = made.get();
        // When the id is taken, try_emplace leaves `made` untouched, so `plot` can still be read
        // for the message.
        if (!plotDict.try_emplace(plot->PlotId, std::move(made)).second) {
            throw std::invalid_argument(fmt::format("Plot {} is listed twice", plot->PlotId));
        }
        // End plots are kept out of plotGroup, so a group needs at least one ordinary plot to
        // count. If a group has two end plots, the later row wins.
        if (row["EndPlot"].OptInt(0) == 1) {
            endPlotInGroup[plot->Group] = plot;
        } else {
            // The order of the rows is kept, and the first plot of group 0 is the opening.
            plotGroup[plot->Group].push_back(plot);
        }
    }
}

void PlotService::ReadSteps(const JToken& rows) {
    for (const JToken& row : rows) {
        const int plotId = row["BelongPlot"].AsInt();
        if (!plotDict.contains(plotId)) throw std::out_of_range(fmt::format("A step belongs to no plot: {}", plotId));
        PlotData& plot = GetPlot(plotId);
        std::unique_ptr<PlotStepData> step = NewPlotStep(row);
        // Rooms do not save what has been cleaned in them; the story remembers it for them.
        const bool hasHappened = plot.Group < plotIndex || (plot.Group == plotIndex && plot.Completed());
        // With plotIndex 3, a plot of group 2 has happened, one of group 3 only if it is marked
        // completed, and one of group 4 has not.
        if (step->Action == PlotAction::CleanPoor && hasHappened) {
            Services::House->GetRoomInfo(plot.InRoom).AddCleaned(step->ID());
        }
        // This comes last because the step is moved away, and its Action and ID are read above.
        plot.LoadStep(std::move(step));
    }
}

std::unique_ptr<PlotStepData> PlotService::NewPlotStep(const JToken& row) {
    // A new kind of step needs a case here, or its rows end in the exception below.
    switch (row["Action"].AsEnum<PlotAction>()) {
        case PlotAction::Dialogue: return std::make_unique<DialogueAction>(row);
        case PlotAction::Guide: return std::make_unique<GuideAction>(row);
        case PlotAction::CleanPoor: return std::make_unique<ClearPoorAction>(row);
        case PlotAction::Interlude: return std::make_unique<InterludeAction>(row);
        case PlotAction::Decorate: return std::make_unique<DecorateAction>(row);
        case PlotAction::Aside: return std::make_unique<AsideAction>(row);
        case PlotAction::AddCat: return std::make_unique<AddCatAction>(row);
        case PlotAction::ToRoom: return std::make_unique<ToRoomAction>(row);
        case PlotAction::AddMail: return std::make_unique<AddMailAction>(row);
        case PlotAction::Background: return std::make_unique<BackgroundAction>(row);
    }
    throw std::out_of_range("Unknown kind of step: " + row.ToString());
}

void PlotService::Save() {
    EncryptedPrefs::SetInt(client::Defines::PlotIndex, plotIndex);
    JObject spent;
    for (const auto& [roomId, stars] : RoomCurrentMovePoint) spent.Set(roomId, stars);
    Utils::SaveJson(MovePointsKey, spent);
}

// The early return matters because `at` throws once the index is past the last group. The list is
// a copy, so erasing from it leaves the group whole.
PlotService::Plots PlotService::PlayablePlots() const {
    if (IsStoryDone()) return {};
    Plots plots = plotGroup.at(plotIndex);
    std::erase_if(plots, [](const PlotData* plot) { return plot->Completed(); });
    return plots;
}

void PlotService::CheckPlot() {
    // In group 0 the opening runs from its first step, without the check for sign-in.
    if (plotIndex == 0 && !IsStoryDone()) {
        PlotRunner::NextAction(*plotGroup.at(0).front(), 0, false);
    } else {
        CheckGroupComplete(true);
    }
}

// Comes round twice for a group with an end plot: the first call starts that plot, and its
// completion calls again, now finding it completed and moving on.
void PlotService::CheckGroupComplete(bool fromLoad) {
    float signDelay = SignDelay;
    if (!IsStoryDone() && PlayablePlots().empty()) {
        const auto end = endPlotInGroup.find(plotIndex);
        if (end != endPlotInGroup.end() && !end->second->Completed()) {
            // At the game's start another room may be on screen, so the end plot's own room is
            // shown before its first step.
            if (fromLoad) PlotRunner::GoToRoomOf(*end->second);
            return PlotRunner::NextAction(*end->second, 0, fromLoad);
        }
        NextGroup();
        // After the last group there is nothing to announce, and looking it up would throw.
        if (IsStoryDone()) return;
        AnnounceGroup();
        signDelay = SignDelayAfterNews;
    }
    // Reached at the start when the current group still has plots, when a new one has just been
    // announced, or when the story was already over.
    if (fromLoad) Services::Sign->CheckSignDialog(signDelay);
}

void PlotService::AnnounceGroup() const {
    Plots announced = plotGroup.at(plotIndex);
    std::erase_if(announced, [](const PlotData* plot) { return !plot->HintPlot; });
    NewPlot::Show(std::move(announced));
    // The room on screen was set up for the group before, so it looks again for steps that wait in
    // it.
    if (home::RoomControl* room = home::RoomManager::ShownRoom()) room->CheckDecorateTip();
}

void PlotService::NextGroup() {
    ++plotIndex;
    Services::RequestSave();
}

std::vector<PlotStepData*> PlotService::CheckDecorateTip(int roomId) const {
    if (IsStoryDone()) return {};
    std::vector<PlotStepData*> steps;
    for (const PlotData* plot : plotGroup.at(plotIndex)) {
        // One plot set in another room empties the whole answer, even if that plot is completed.
        if (plot->InRoom != roomId) return {};
        if (!plot->Completed() && plot->DecorateTip()) steps.push_back(plot->DecorateTip());
    }
    return steps;
}

// A room without an entry counts as 0, and the lookup adds none, so Save does not write rooms
// where nothing was spent.
int PlotService::GetCurrentRoomCostMovePoints(int roomId) const {
    const auto found = RoomCurrentMovePoint.find(roomId);
    return found == RoomCurrentMovePoint.end() ? 0 : found->second;
}

}  // namespace story
