// What the story's rows must hold: each plot's steps, and what each kind of step names.
#pragma once

#include "framework/tables/table_rules.h"
#include "story/plot/plot_data.h"
#include "story/plot/plot_step_data.h"

namespace story::tables {

using framework::Kind;
using framework::Member;

void CheckPlot(const framework::RowCheck& row);
void CheckStep(const framework::RowCheck& row);

// HintPlot has no lower limit, since -1 carries a meaning and other numbers are accepted as true.
// PlotId starts at 1, while groups start at 0.
constexpr Member PlotMembers[] = {
    {.name = "Group", .least = 0},
    {.name = "PlotId", .least = 1},
    {.name = "MovePoint", .least = 0, .most = 100, .optional = true},
    {.name = "InRoom", .least = 0, .optional = true},
    {.name = "IconType",
     .least = static_cast<int>(PlotIconType::Dialogue),
     .most = static_cast<int>(PlotIconType::OpenDoor),
     .optional = true},
    {.name = "HintPlot", .least = std::numeric_limits<int>::min(), .optional = true},
    {.name = "EndPlot", .least = 0, .most = 1, .optional = true},
};
// PlotId is the key because steps refer to it, and PlotService throws when it meets the same one
// twice.
constexpr framework::TableRules PlotRules{
    .name = "PlotData", .members = PlotMembers, .leastRows = 1, .key = "PlotId", .row = CheckPlot};

// The bounds are the first and last PlotAction, so a kind added after Background needs the upper
// one moved, here and in CheckStep.
constexpr Member StepMembers[] = {
    {.name = "BelongPlot", .in = {"PlotData", "PlotId"}},
    {.name = "Action",
     .least = static_cast<int>(PlotAction::Dialogue),
     .most = static_cast<int>(PlotAction::Background)},
};
// No key is named, as several rows share a BelongPlot. Their order in the table is the order in
// which the steps run.
constexpr framework::TableRules PlotStepRules{
    .name = "PlotStepData", .members = StepMembers, .leastRows = 1, .row = CheckStep};

}  // namespace story::tables
