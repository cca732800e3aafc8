/*
 * Plays a new player's campaign in two stretches and checks that the introductions on the way were
 * completed, with no guide still running and only the main board open.
 */
#include "activities/friend/friend_service.h"
#include "playtest/campaign.h"
#include "story/guide/guides.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using client::Services;

class FortyLevels : public support::GameFixture {
    bool IsNewPlayer() const override { return true; }
};

TEST_F(FortyLevels, IntroduceEveryActivityAndLeaveNoLessonUnfinished) {
    playtest::Campaign(session, economy::MiscConfig::Unlock_CatCard);
    // Between the stretches the clock jumps by the friend reset time, and the bubble is tapped
    // before play goes on.
    MoveClock(FriendService::FriendTimeReset);
    Wait(2);
    Tap("Bubble");
    playtest::Campaign(session, economy::MiscConfig::Unlock_Turn);

    const economy::CommonService& player = *Services::Common;
    EXPECT_TRUE(player.IsFirstActivity && player.IsFirstLucky && player.IsFirstSpin);
    EXPECT_TRUE(player.CatTrain);
    EXPECT_TRUE(Services::Task->TaskGuide);
    EXPECT_TRUE(Services::Friend->CatCard);
    EXPECT_FALSE(story::Guides::InAnyGuide());
    EXPECT_THAT(playtest::OpenScreens(), testing::ElementsAre("UI/MainBoard"));
}

}  // namespace
}  // namespace activities
