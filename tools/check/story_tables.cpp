#include "check/checks.h"
#include "check/room_parts.h"
#include "check/table.h"
#include "home/houses/house_service.h"
#include "story/plot/plot_actions.h"
#include "story/plot/plot_data.h"

namespace check {

using namespace story;

namespace {

// What the rows cannot show alone: that each plot has steps and can be listed, that its steps act in its own room, and
// that every group of the story can be bought.
class StoryCheck {
public:
    explicit StoryCheck(const std::filesystem::path& project)
        : plots(project, "PlotData"), steps(project, "PlotStepData"), slots(project, "FixedDecorate") {}

    void Run() {
        steps.ForEach([this](const Row& step) { CheckStep(step); });
        plots.ForEach([this](const Row& plot) { CheckPlot(plot); });
        plots.ForEach([this](const Row& plot) { CheckGroup(plot); });
        // Or its room could never be completed. The lesson's sofa comes from a guide.
        slots.ForEach([this](const Row& slot) {
            const int id = slot.Int("DecorateId");
            if (id != home::HouseService::LessonSofaId) steps.FindFor(slot, "DecorateId", id);
        });
    }

private:
    void CheckPlot(const Row& plot) {
        steps.FindFor(plot, "BelongPlot", plot.Int("PlotId"));
        // An end plot is never listed.
        if (plot.Json["EndPlot"].OptInt() == 1) return;
        listedGroups.insert(plot.Int("Group"));
        const int icon = plot.Json["IconType"].OptInt();
        if (icon == Id(PlotIconType::Decorate)) {
            plot.Require(furnishingPlots.contains(plot.Int("PlotId")),
                         "its icon is a piece of furniture, but no step brings one");
        } else {
            plot.NamesSprite("PlotIcon/i_plot_icon_{}", icon);
        }
    }

    // The story stops for good at a group with nothing to buy.
    void CheckGroup(const Row& plot) const {
        const int group = plot.Int("Group");
        for (const int needed : {std::max(group - 1, 0), group})
            plot.Require(listedGroups.contains(needed), "group {} has no plot for the mission list", needed);
    }

    void CheckStep(const Row& step) {
        const Row* plot = plots.Find("PlotId", step.Int("BelongPlot"));
        if (!plot) return;
        const int room = plot->Json["InRoom"].OptInt(PlotData::NoRoom);
        const auto action = static_cast<PlotAction>(step.Int("Action"));
        if (action == PlotAction::CleanPoor) {
            const int id = step.Int("PoorId");
            step.Require(RoomParts(room).shabbyObjects.contains(id), "its plot's room, {}, has no shabby object {}",
                         room, id);
        }
        if (action == PlotAction::Decorate) CheckFurnishing(step, room);
    }

    void CheckFurnishing(const Row& step, int room) {
        furnishingPlots.insert(step.Int("BelongPlot"));
        const Row* slot = slots.Find("DecorateId", step.Int("DecorateId"));
        if (!slot) return;
        step.Require(slot->Int("RoomId") == room, "its plot's room, {}, has no slot {}", room, slot->Int("DecorateId"));
        const int lastVariant = static_cast<int>(slot->List("Cost").size()) - 1;
        if (step.Json["DecorateItem"].IsValid())
            step.Between("DecorateItem", DecorateAction::PlayersChoice, lastVariant);
    }

    const Table plots, steps, slots;
    std::set<int> listedGroups, furnishingPlots;
};

}  // namespace

void CheckStoryTables(const std::filesystem::path& project) {
    StoryCheck(project).Run();
}

}  // namespace check
