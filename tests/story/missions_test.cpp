/*
 * Starts missions from the mission list and checks when stars are taken, what counts as completed
 * and which screen the player is left on. Launch in the middle of a test shows which of these
 * results outlast the running game.
 */
#include "story/story_fixture.h"

namespace story {
namespace {

using Missions = StoryFixture;

TEST_F(Missions, NothingCanBePressedWhileTheStarFlies) {
    UseStory(R"([{"Group": 0, "PlotId": 0}, {"Group": 1, "PlotId": 1, "MovePoint": 2, "InRoom": 101},
                 {"Group": 1, "PlotId": 2, "MovePoint": 2}])",
             "[]");
    GiveStars(5);
    Tap("Missions");
    Tap("Start");
    EXPECT_THAT(playtest::ReachableControls(), testing::IsEmpty());
    Press(engine::Key::Escape);
    // Nothing is paid yet. The price of 2 comes off within the next second, which leaves 3.
    EXPECT_EQ(Stars(), 5);

    Wait(1);
    EXPECT_EQ(Stars(), 3);
    EXPECT_TRUE(Completed(1));
    EXPECT_EQ(Services::House->CurrentRoom().RoomId, Bedroom);
    EXPECT_THAT(playtest::OpenScreens(), testing::ElementsAre("UI/MainBoard"));
    Launch();
    // Plot 2 also costs 2 but has not been bought, so the sum is 2 and not 4.
    EXPECT_EQ(Services::Plot->GetCurrentRoomCostMovePoints(Bedroom), 2);
}

TEST_F(Missions, APlotThatWasInterruptedStartsAgainForNothing) {
    GiveStars(1);
    // The single star is spent in the first run. The second starts with none and still reaches the
    // dialogue, because the payment is kept although the plot is not completed.
    for (int run = 0; run < 2; ++run) {
        Tap("Missions");
        Tap("Start");
        Until("Plot/DialoguePlot");
        Frames(2);
        Launch();
        EXPECT_EQ(Stars(), 0);
        EXPECT_FALSE(Completed(Cobwebs));
        EXPECT_EQ(Services::Plot->GetCurrentRoomCostMovePoints(LivingRoom), 1);
    }
}

TEST_F(Missions, TooFewStarsLeadToTheNextLevelIfThereIsOne) {
    Tap("Missions");
    Tap("Start");
    Wait(0.3f);
    EXPECT_TRUE(ShowsKey("UI_MAINTASKITEM_ONGETCLICK"));
    EXPECT_TRUE(IsOpen("UI/LevelStartDialog"));
    EXPECT_FALSE(IsOpen("UI/PlotTaskDialog"));
    Tap("Close");

    // Past the last level there is none to send the player to, so the mission list stays open.
    Services::Common->Level = economy::CommonService::MaxLevel + 1;
    Tap("Missions");
    Tap("Start");
    Wait(1);
    EXPECT_TRUE(IsOpen("UI/PlotTaskDialog"));
    EXPECT_FALSE(Services::Plot->GetPlot(Cobwebs).Paid());
}

}  // namespace
}  // namespace story
