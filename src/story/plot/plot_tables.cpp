/*
 * Checks the rows of the two story tables beyond what their lists of members can say. CheckStep
 * picks the rules by the row's kind of step, and CheckPlot adds those that depend on other members
 * of the same row. Faults are reported through the RowCheck that is passed in, so nothing is
 * returned.
 */
#include "story/plot/plot_tables.h"

#include "story/guide/guide_type.h"
#include "story/plot/plot_actions.h"

namespace story::tables {

namespace {

// The character whom the table calls 0.
constexpr int PlayerId = 101;

// Only what can be checked member by member. The speaker's name and pictures depend on who 0 is,
// and follow in CheckDialogue.
constexpr Member DialogueMembers[] = {
    {.name = "CharacterId", .least = 0},
    {.name = "Side", .least = 0, .most = 1},
    {.name = "DialogueId", .text = "Dialogue_{}"},
    {.name = "Expression", .least = 0},
};

void CheckDialogue(const framework::RowCheck& row) {
    for (const Member& member : DialogueMembers) row.Apply(member);
    const std::optional<int> listed = row.Int("CharacterId"), expression = row.Int("Expression");
    // Without both numbers the names below can't be built. The members were already applied above.
    if (!listed || !expression) return;
    // With character 0 and expression 2 the speaker is 101: the text is "Character_101", the
    // template "Character/character_101" and the sprite "Character/101/2".
    const int speaker = *listed == 0 ? PlayerId : *listed;
    // Logged against the members that name them.
    const framework::JObject named{{"CharacterId", speaker},
                                   {"Expression", fmt::format("{}/{}", speaker, *expression)}};
    // Runs on the made-up row but shares the real row's position and list of faults, so a fault
    // points to the right place.
    const framework::RowCheck check(named, row.Position(), row.Faults(), row.Lookup());
    check.Apply({.name = "CharacterId", .text = "Character_{}", .templ = "Character/character_{}"});
    check.Apply({.name = "Expression", .kind = Kind::Text, .sprite = "Character/{}"});
}

// What each kind of step reads, besides its plot and its kind.
void CheckAction(const framework::RowCheck& row, PlotAction action) {
    // These cases have to keep step with the constructors of the steps, which read the same
    // members.
    switch (action) {
        case PlotAction::Dialogue: return CheckDialogue(row);
        case PlotAction::Guide:
            // GameOrigin is the upper bound, so a guide type numbered above it is refused until
            // the bound is moved.
            return row.Apply({.name = "GuideId", .least = 0, .most = static_cast<int>(GuideType::GameOrigin)});
        case PlotAction::CleanPoor: return row.Apply({.name = "PoorId"});
        case PlotAction::Interlude: return row.Apply({.name = "InterludeId", .templ = "Interlude/Interlude_{}"});
        case PlotAction::Decorate:
            row.Apply({.name = "DecorateId", .in = {"FixedDecorate", "DecorateId"}});
            // Allows -1 to 9. The member may be missing, which the step reads as the player's
            // choice.
            return row.Apply(
                {.name = "DecorateItem", .least = DecorateAction::PlayersChoice, .most = 9, .optional = true});
        case PlotAction::Aside: return row.Apply({.name = "AsideId", .text = "Aside_{}"});
        case PlotAction::AddCat: return row.Apply({.name = "CatId", .in = {"CatData", "CatId"}});
        case PlotAction::ToRoom: return row.Apply({.name = "ToRoom", .in = {"RoomData", "RoomId"}});
        case PlotAction::AddMail: return row.Apply({.name = "AddMail", .in = {"MailData", "MailId"}});
        case PlotAction::Background:
            row.Apply({.name = "Background", .least = BackgroundAction::Hidden});
            // -1 names no picture, so it must not be looked up as "Background/Background_-1". A
            // missing number is treated the same way here.
            if (row.Int("Background").value_or(BackgroundAction::Hidden) != BackgroundAction::Hidden)
                row.Apply({.name = "Background", .sprite = "Background/Background_{}"});
            return;
    }
}

}  // namespace

void CheckPlot(const framework::RowCheck& row) {
    // A missing room and 0 both mean no room, and neither is looked up in the room table.
    if (row.Int("InRoom").value_or(PlotData::NoRoom) != PlotData::NoRoom)
        row.Apply({.name = "InRoom", .in = {"RoomData", "RoomId"}});
    // An end plot is never listed.
    if (row.Int("EndPlot") == 1) return;
    // Only a plot that can appear in the mission list needs a text.
    row.Apply({.name = "PlotId", .text = "Plot_{}"});
}

void CheckStep(const framework::RowCheck& row) {
    const std::optional<int> action = row.Int("Action");
    // An empty optional compares less than a number, so a missing Action fails the first test and
    // is never dereferenced. Numbers outside 1 to 10 are not cast, and are left to the range in
    // StepMembers.
    if (action >= static_cast<int>(PlotAction::Dialogue) && action <= static_cast<int>(PlotAction::Background))
        CheckAction(row, static_cast<PlotAction>(*action));
}

}  // namespace story::tables
