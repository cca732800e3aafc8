/*
 * Feeds the plot service small stories written as tables and follows their steps as they run.
 * RunPlot puts all its steps into plot 1 and starts the first one at once, and the later ones
 * follow in order, some after a tap and some after a time. The tests then look at the open
 * screens, the house, the mail and whether the plot counts as completed.
 */
#include "activities/mail/mail_service.h"
#include "home/cats/cat_service.h"
#include "home/room/room_manager.h"
#include "story/story_fixture.h"
#include "story/views/story_background.h"

namespace story {
namespace {

using testing::ElementsAre;
using Plots = StoryFixture;
using enum PlotAction;

// The cases in turn: a plot without an id, an id used twice, a step for plot 2 where only plot 1
// exists, action 11 with no other column, and text where a number belongs.
TEST_F(Plots, FaultyTablesAreRefused) {
    constexpr std::string_view OnePlot = R"([{"Group": 0, "PlotId": 1}])";
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"([{"Group": 0}])", "[]"},
        {R"([{"Group": 0, "PlotId": 1}, {"Group": 1, "PlotId": 1}])", "[]"},
        {OnePlot, R"([{"BelongPlot": 2, "Action": 6, "AsideId": 1}])"},
        {OnePlot, R"([{"BelongPlot": 1, "Action": 11}])"},
        {OnePlot, R"([{"BelongPlot": 1, "Action": 3, "PoorId": "four"}])"},
    };
    for (const auto& [plots, steps] : cases) EXPECT_ANY_THROW(UseStory(plots, steps)) << plots << steps;
}

TEST_F(Plots, SkipPassesOverTalkButNotOverWhatHappens) {
    RunPlot({Line(0, 0, 1), Line(104, 1, 2), Step(Aside, "AsideId", 3), Step(AddCat, "CatId", 104),
             Step(AddMail, "AddMail", 101), Line(0, 0, 4), Step(Aside, "AsideId", 5)});
    Tap("Skip");
    Wait(1);
    EXPECT_TRUE(Services::Cat->Item(104).IsUnlock());
    EXPECT_TRUE(playtest::FindControl("Skip"));
    EXPECT_TRUE(Shows("Dialogue_4"));
    EXPECT_FALSE(Completed(1));

    Tap("Skip");
    EXPECT_TRUE(Completed(1));
    EXPECT_THAT(StoryScreens(), ElementsAre());
    Launch();
    EXPECT_TRUE(Services::Cat->Item(104).IsUnlock());
    EXPECT_TRUE(Services::Mail->HaveMail());
    Tap("Mail");
}

TEST_F(Plots, AGroupEndsWithItsEndPlotAndAnnouncesTheNext) {
    UseStory(R"([{"Group": 0, "PlotId": 0}, {"Group": 1, "PlotId": 1}, {"Group": 1, "PlotId": 2},
                 {"Group": 1, "PlotId": 3, "EndPlot": 1},
                 {"Group": 2, "PlotId": 4}, {"Group": 2, "PlotId": 5, "HintPlot": -1}])",
             R"([{"BelongPlot": 3, "Action": 6, "AsideId": 7}])");
    // Plot 2 has no steps, so it is over at once. Plot 3 is left as well, but as the end plot it
    // is not offered, so only plot 1 is playable.
    Run(2);
    EXPECT_THAT(Services::Plot->PlayablePlots(), ElementsAre(&Services::Plot->GetPlot(1)));
    EXPECT_THAT(StoryScreens(), ElementsAre());

    // With plots 1 and 2 done, the end plot starts by itself. The group stays at 1 until its aside
    // has been tapped away.
    Run(1);
    EXPECT_THAT(StoryScreens(), ElementsAre("Plot/AsidePlot"));
    EXPECT_EQ(Services::Plot->GroupIndex(), 1);

    Tap("Next");
    Wait(0.5f);
    EXPECT_TRUE(Shows("Plot_4"));
    // Plot 5 belongs to the new group too, but its HintPlot of -1 keeps it out of the
    // announcement.
    EXPECT_FALSE(Shows("Plot_5"));
    Wait(1.5f);
    EXPECT_THAT(StoryScreens(), ElementsAre());

    Run(4);
    Run(5);
    EXPECT_TRUE(Services::Plot->IsStoryDone());
    // Group 2 has no end plot, so the check moves the index straight on to 3, one past the last
    // group.
    Services::Plot->CheckPlot();
    EXPECT_EQ(Services::Plot->GroupIndex(), 3);
    Tap("Missions");
    Wait(0.5f);
    EXPECT_TRUE(Shows("Nothing left to do"));
}

TEST_F(Plots, AnEndPlotThatResumesAtTheStartGoesToItsRoomFirst) {
    UseStory(
        R"([{"Group": 0, "PlotId": 0}, {"Group": 1, "PlotId": 1}, {"Group": 1, "PlotId": 2, "EndPlot": 1, "InRoom": 101}])",
        R"([{"BelongPlot": 2, "Action": 5, "DecorateId": 311, "DecorateItem": 1}])");
    // Marks plot 1 as done without running it, so the end plot has not been started when CheckPlot
    // looks for what comes next.
    Services::Plot->GetPlot(1).CompletePlot();
    Services::Plot->CheckPlot();
    EXPECT_EQ(Services::House->CurrentRoom().RoomId, Bedroom);
    EXPECT_EQ(Services::House->GetRoomInfo(Bedroom).GetDecorate(311).UsingIndex(), 1);
}

TEST_F(Plots, AStepInTheRoomWaitsWhileAnotherHouseLoads) {
    constexpr int OtherHouse = 104;
    home::RoomManager::Ins()->ChangeRoom(Services::House->GetRoomInfo(OtherHouse), true, {}, 1);
    // The test means something only while no room is shown, so it stops here if the house has
    // loaded already.
    ASSERT_FALSE(home::RoomManager::ShownRoom());
    RunPlot({Step(CleanPoor, "PoorId", 1), {{"Action", Decorate}, {"DecorateId", 331}, {"DecorateItem", 1}}});
    Wait(3);
    ASSERT_TRUE(home::RoomManager::ShownRoom());
    EXPECT_EQ(home::RoomManager::ShownRoom()->Info().RoomId, OtherHouse);
    home::RoomInfo& room = Services::House->GetRoomInfo(OtherHouse);
    // Both steps land in house 104, the one being loaded, although RunPlot gives the plot room
    // 102.
    EXPECT_TRUE(room.IsCleaned(1));
    EXPECT_EQ(room.GetDecorate(331).UsingIndex(), 1);
}

TEST_F(Plots, OnlyCompletedPlotsCountAsCleanedAndOnlyOpenOnesGetTips) {
    constexpr std::string_view Steps =
        R"([{"BelongPlot": 0, "Action": 3, "PoorId": 1}, {"BelongPlot": 1, "Action": 3, "PoorId": 2},
        {"BelongPlot": 2, "Action": 6, "AsideId": 1}, {"BelongPlot": 2, "Action": 3, "PoorId": 3}, {"BelongPlot": 3, "Action": 3, "PoorId": 4}])";
    // Stored before the story is read, so that plot 1 is already completed when its tables come
    // in.
    framework::EncryptedPrefs::SetBool("Plot_Completed_1", true);
    UseStory(R"([{"Group": 0, "PlotId": 0, "InRoom": 101}, {"Group": 1, "PlotId": 1, "InRoom": 101},
                 {"Group": 1, "PlotId": 2, "InRoom": 101}, {"Group": 2, "PlotId": 3, "InRoom": 101}])",
             Steps);

    const home::RoomInfo& room = Services::House->GetRoomInfo(Bedroom);
    // Each PoorId is one above its plot's number. Item 1 counts because plot 0 lies in a group
    // before the current one, item 2 because plot 1 is marked. Plot 2 is still open and plot 3
    // belongs to a later group, so 3 and 4 do not.
    EXPECT_THAT((std::array{room.IsCleaned(1), room.IsCleaned(2), room.IsCleaned(3), room.IsCleaned(4)}),
                ElementsAre(true, true, false, false));
    // Index 1 is the cleaning step of plot 2, since index 0 is its aside.
    EXPECT_THAT(Services::Plot->CheckDecorateTip(Bedroom), ElementsAre(Services::Plot->GetPlot(2).GetAction(1)));
    EXPECT_THAT(Services::Plot->CheckDecorateTip(LivingRoom), ElementsAre());
}

TEST_F(Plots, TheDoorHoldsTheStoryUpAndTheRoomChangesUnderTheWhite) {
    RunPlot({Step(ToRoom, "ToRoom", LivingRoom), Step(Background, "Background", 2), Step(ToRoom, "ToRoom", Bedroom)});
    // Shown without any wait, so the first step, to the living room, does not hold the story up.
    EXPECT_TRUE(StoryBackground::Ins().IsShown());
    // From here the waits add up: still locked at 2.3 s, unlocked at 3.0 s with the old room in
    // place, changed with the background gone at 3.7 s, and completed by 4.9 s.
    Wait(2.3f);
    EXPECT_FALSE(Services::House->GetRoomInfo(Bedroom).IsUnlock());
    EXPECT_THAT(playtest::ReachableControls(), ElementsAre());

    Wait(0.7f);
    EXPECT_TRUE(Services::House->GetRoomInfo(Bedroom).IsUnlock());
    EXPECT_EQ(Services::House->CurrentRoom().RoomId, LivingRoom);
    Wait(0.7f);
    EXPECT_EQ(Services::House->CurrentRoom().RoomId, Bedroom);
    EXPECT_FALSE(StoryBackground::Ins().IsShown());
    EXPECT_THAT(playtest::ReachableControls(), ElementsAre());
    EXPECT_FALSE(Completed(1));

    Wait(1.2f);
    EXPECT_TRUE(Completed(1));
    EXPECT_TRUE(playtest::FindControl("Level"));
}

TEST_F(Plots, LinesPileUpUntilSomebodyNewSpeaksAndTapsWaitForThem) {
    const auto tapAnywhere = [&] { session.Tap({540, 400}); };
    RunPlot({Line(0, 0, 1), Line(104, 1, 2), Line(0, 0, 3), Line(102, 1, 4)});
    tapAnywhere();
    Wait(1);
    EXPECT_TRUE(Shows("Dialogue_1") && Shows("Poppy"));
    EXPECT_FALSE(Shows("Dialogue_2"));

    tapAnywhere();
    Wait(1);
    EXPECT_TRUE(Shows("Dialogue_1") && Shows("Dialogue_2"));
    tapAnywhere();
    Wait(1);
    EXPECT_TRUE(Shows("Dialogue_2") && Shows("Dialogue_3"));

    tapAnywhere();
    Wait(0.4f);
    EXPECT_FALSE(Shows("Dialogue_"));
    tapAnywhere();
    Wait(1);
    EXPECT_TRUE(Shows("Dialogue_4"));
    tapAnywhere();
    EXPECT_TRUE(Completed(1));
}

TEST_F(Plots, EveryInterludeGoesOnExactlyOnceHoweverOftenItIsTapped) {
    for (const int id : {1, 2, 3, 4, 5, 6, 16}) {
        SCOPED_TRACE(id);
        // Counted anew for each interlude, because the letters of earlier rounds stay in the
        // mailbox.
        const size_t letters = Services::Mail->Mails().size();
        // The mail step counts how often the story goes on: an interlude that continued twice
        // would add two letters.
        RunPlot({Step(Interlude, "InterludeId", id), Step(AddMail, "AddMail", 101)});
        // Thirty taps 0.2 s apart cover 6 s, so they fall during the interlude and also after it,
        // when they must not open anything on the board.
        for (int tap = 0; tap < 30; ++tap) {
            Wait(0.2f);
            session.Tap({540, 500});
        }
        EXPECT_EQ(Services::Mail->Mails().size(), letters + 1);
        EXPECT_THAT(playtest::OpenScreens(), ElementsAre("UI/MainBoard"));
    }
}

}  // namespace
}  // namespace story
