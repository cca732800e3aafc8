#include "check/checks.h"
#include "check/room_parts.h"
#include "check/table.h"
#include "home/houses/house_service.h"
#include "story/guide/guide_type.h"
#include "story/plot/plot_actions.h"
#include "story/plot/plot_data.h"

namespace check {

using namespace story;

namespace {

// The character whom the table calls 0.
constexpr int PlayerId = 101;

class StoryCheck {
public:
    explicit StoryCheck(const std::filesystem::path& project)
        : plots(project, "PlotData"),
          steps(project, "PlotStepData"),
          rooms(project, "RoomData"),
          slots(project, "FixedDecorate"),
          cats(project, "CatData"),
          letters(project, "MailData") {}

    void Run() {
        plots.HasKey("PlotId");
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
        const int id = plot.Int("PlotId"), room = plot.Json["InRoom"].OptInt(PlotData::NoRoom);
        steps.FindFor(plot, "BelongPlot", id);
        if (room != PlotData::NoRoom) rooms.FindFor(plot, "RoomId", room);
        // An end plot is never listed.
        if (plot.Json["EndPlot"].OptInt() == 1) return;

        listedGroups.insert(plot.Int("Group"));
        plot.NamesText("Plot_{}", id);
        const int icon = plot.Json["IconType"].OptInt();
        if (icon == Id(PlotIconType::Decorate)) {
            plot.Require(furnishingPlots.contains(id), "its icon is a piece of furniture, but no step brings one");
        } else {
            plot.NamesSprite("PlotIcon/i_plot_icon_{}", icon);
        }
    }

    // The story stops for good at a group with nothing to buy.
    void CheckGroup(const Row& plot) const {
        const int group = plot.Between("Group", 0);
        for (const int needed : {std::max(group - 1, 0), group})
            plot.Require(listedGroups.contains(needed), "group {} has no plot for the mission list", needed);
    }

    void CheckStep(const Row& step) {
        const Row* plot = plots.FindFor(step, "PlotId", step.Int("BelongPlot"));
        if (!plot) return;
        const int room = plot->Json["InRoom"].OptInt(PlotData::NoRoom);

        switch (static_cast<PlotAction>(step.Between("Action", Id(PlotAction::Dialogue), Id(PlotAction::Background)))) {
            case PlotAction::Dialogue: return CheckLine(step);
            case PlotAction::Guide: step.Between("GuideId", 0, Id(GuideType::GameOrigin)); return;
            case PlotAction::CleanPoor: return CheckCleaning(step, room);
            case PlotAction::Interlude: return step.NamesTemplate("Interlude/Interlude_{}", step.Int("InterludeId"));
            case PlotAction::Decorate: return CheckFurnishing(step, room);
            case PlotAction::Aside: return step.NamesText("Aside_{}", step.Int("AsideId"));
            case PlotAction::AddCat: cats.FindFor(step, "CatId", step.Int("CatId")); return;
            case PlotAction::ToRoom: rooms.FindFor(step, "RoomId", step.Int("ToRoom")); return;
            case PlotAction::AddMail: letters.FindFor(step, "MailId", step.Int("AddMail")); return;
            case PlotAction::Background: return CheckBackground(step);
        }
    }

    static void CheckLine(const Row& step) {
        const int listed = step.Int("CharacterId"), speaker = listed == 0 ? PlayerId : listed;
        step.Between("Side", 0, 1);
        step.NamesText("Dialogue_{}", step.Int("DialogueId"));
        step.NamesText("Character_{}", speaker);
        step.NamesTemplate("Character/character_{}", speaker);
        step.NamesSprite("Character/{}/{}", speaker, step.Int("Expression"));
    }

    static void CheckCleaning(const Row& step, int room) {
        const int id = step.Int("PoorId");
        step.Require(RoomParts(room).shabbyObjects.contains(id), "its plot's room, {}, has no shabby object {}", room,
                     id);
    }

    void CheckFurnishing(const Row& step, int room) {
        furnishingPlots.insert(step.Int("BelongPlot"));
        const int id = step.Int("DecorateId");
        const Row* slot = slots.FindFor(step, "DecorateId", id);
        if (!slot) return;
        step.Require(slot->Int("RoomId") == room, "its plot's room, {}, has no slot {}", room, id);
        const int lastVariant = static_cast<int>(slot->List("Cost").size()) - 1;
        if (step.Json["DecorateItem"].IsValid())
            step.Between("DecorateItem", DecorateAction::PlayersChoice, lastVariant);
    }

    static void CheckBackground(const Row& step) {
        const int picture = step.Int("Background");
        if (picture != BackgroundAction::Hidden) step.NamesSprite("Background/Background_{}", picture);
    }

    const Table plots, steps, rooms, slots, cats, letters;
    std::set<int> listedGroups, furnishingPlots;
};

}  // namespace

void CheckStoryTables(const std::filesystem::path& project) {
    StoryCheck(project).Run();
}

}  // namespace check
