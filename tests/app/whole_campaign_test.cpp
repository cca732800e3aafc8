/*
 * Plays the campaign through as a new player, restarts, and then checks what the restarted game
 * still holds. The checks ask the services and not the campaign player, so they see the progress
 * that outlived the restart.
 */
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "playtest/campaign.h"
#include "story/plot/plot_service.h"
#include "support/game_fixture.h"

namespace app {
namespace {

using client::Services;

class WholeCampaign : public support::GameFixture {
    bool IsNewPlayer() const override { return true; }
};

// It takes minutes, so ctest asks for it by name, in the release build only.
TEST_F(WholeCampaign, DISABLED_EndsWithEverythingUnlockedAndNothingBought) {
    playtest::Campaign(session, economy::CommonService::MaxLevel + 1);
    Restart();

    EXPECT_TRUE(Services::Common->CheckMaxLevel());
    EXPECT_TRUE(Services::Plot->IsStoryDone());
    EXPECT_FALSE(Logged("Purchases so far"));
    // The table of decorations drives the check, so a new row is covered without a change here. A
    // failure prints the row that is still locked.
    for (const framework::JToken& row : framework::Utils::GetLocalJson("FixedDecorate")) {
        home::RoomInfo& room = Services::House->GetRoomInfo(row["RoomId"].AsInt());
        EXPECT_TRUE(room.IsUnlock() && room.GetDecorate(row["DecorateId"].AsInt()).IsUnlock()) << row.ToString();
    }
    for (const int cat : {102, 103, 104, 108}) EXPECT_TRUE(Services::Cat->Item(cat).IsUnlock()) << cat;
}

}  // namespace
}  // namespace app
