/*
 * Plays the story from a new player's start and checks that it can be finished after
 * interruptions, without energy and at full length. Campaign plays on until a level, a condition
 * or the end of the story stops it; the tests then inspect the services or launch the game again.
 * A launch reads back what was saved, so checks made after it cover storage as well as play.
 */
#include <set>

#include "economy/energy/strength_service.h"
#include "playtest/campaign.h"
#include "story/story_fixture.h"

namespace story {
namespace {

// The plot that leads into the bedroom.
constexpr int BedtimePlot = 107;
// The highest level, for a run that its own condition is meant to end.
constexpr int AnyLevel = economy::CommonService::MaxLevel;

class NewPlayer : public StoryFixture {
protected:
    bool IsNewPlayer() const override { return true; }

    void ExpectNoStarLost() {
        // One star is earned per level won, so at level 8 the 7 earned must equal those in hand
        // plus those spent: with 3 left, 4 went into the rooms. Only these two rooms are counted,
        // so the sum holds until stars are spent in a third.
        const int spent = Services::Plot->GetCurrentRoomCostMovePoints(LivingRoom) +
                          Services::Plot->GetCurrentRoomCostMovePoints(Bedroom);
        EXPECT_EQ(Stars() + spent, Services::Common->Level - 1);
    }
};

class InterruptedPlayer : public NewPlayer, public testing::WithParamInterface<bool> {};

// The game ends each time that it shows a screen of the story for the first time in a group.
TEST_P(InterruptedPlayer, StillReachesTheSecondRoomWithEveryStar) {
    const bool quitsProperly = GetParam();
    // The set outlives the launches in the loop, so a screen that has already ended the game once
    // in its group lets the next run pass.
    std::set<std::pair<int, std::string>> seen;
    const auto atSomethingNew = [&] {
        const std::string top = playtest::OpenScreens().back();
        const bool isStory = top.starts_with("Plot/") || top.starts_with("Interlude/") || top == "UI/PlotTaskDialog" ||
                             top == "UI/CelebrateDialog";
        // The set is touched only for story screens, and emplace reports true only for a new pair.
        // The same screen in a later group therefore counts as new.
        return isStory && seen.emplace(Services::Plot->GroupIndex(), top).second;
    };
    const auto isOver = [&] { return atSomethingNew() || Completed(BedtimePlot); };

    while (!Completed(BedtimePlot)) {
        playtest::Campaign(session, AnyLevel, isOver);
        SCOPED_TRACE(playtest::OpenScreens().back());
        // Without Quit the game is launched again with no proper ending, as after being killed.
        if (quitsProperly) Quit();
        Launch();
        ExpectNoStarLost();
    }
    // Guards the test itself: with few interruptions it would prove little.
    EXPECT_GT(seen.size(), 25);
    EXPECT_TRUE(Services::House->isDecorateBtn && Services::House->isSceneBtn);
    EXPECT_TRUE(Services::Cat->Item(102).IsUnlock());
    ExpectNoStarLost();
}

INSTANTIATE_TEST_SUITE_P(KilledOrQuit, InterruptedPlayer, testing::Bool());

TEST_F(NewPlayer, IsNotLockedInByTheFirstGuideWithoutEnergy) {
    // Stops at the guide's second step, where the start button is asked for, and then uses up the
    // energy. The energy dialog must still open and close under the guide, and the campaign must
    // get past it afterwards.
    playtest::Campaign(session, 2, [] { return IsOpen("Plot/Guide/ObtainMovePoint_2"); });
    while (!Services::Strength->IsZero()) Services::Strength->UseStrengthOnce([](bool) {});
    Tap("Play");
    Until("UI/StrengthDialog");
    Tap("Close");

    playtest::Campaign(session, 2);
    EXPECT_TRUE(Completed(Cobwebs));
}

TEST_F(NewPlayer, CanPlayTheWholeStoryAndIsLeftWithEveryRoomRestored) {
    playtest::Campaign(session, 2);
    // As many stars as winning the levels below the highest would earn, so the story has to be
    // affordable with them.
    GiveStars(economy::CommonService::MaxLevel - 1);
    playtest::Campaign(session, 3);
    ASSERT_TRUE(Services::Plot->IsStoryDone());

    // The rooms and cats are read after a new launch, so they must have been saved.
    Launch();
    for (home::HouseInfo& house : Services::House->HouseList()) {
        for (home::RoomInfo* room : house.Rooms()) {
            SCOPED_TRACE(room->RoomId);
            EXPECT_TRUE(room->IsUnlock());
            EXPECT_GE(room->Progress(), 0.33f);
            for (int shabby = 1; shabby <= 4; ++shabby) EXPECT_TRUE(room->IsCleaned(shabby));
        }
    }
    for (const int cat : {102, 104, 108}) EXPECT_TRUE(Services::Cat->Item(cat).IsUnlock());
}

}  // namespace
}  // namespace story
