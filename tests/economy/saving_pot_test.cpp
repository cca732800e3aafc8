/*
 * Fills the pot and opens it by diamonds or videos, checking the readiness threshold, the ceiling
 * and the payout rates. Saved money and the count of videos are separate: opening with diamonds
 * empties the first and keeps the second.
 */
#include "economy/pot/saving_pot_dialog.h"
#include "economy/pot/saving_pot_service.h"
#include "support/shopper_fixture.h"

namespace economy {
namespace {

using client::Services;

class SavingPotTest : public support::ShopperFixture {
protected:
    static SavingPotService& Pot() { return *Services::SavingPot; }

    void WatchVideos(int count) {
        for (int i = 0; i < count; ++i) {
            Tap("Video");
            WatchVideo();
        }
    }
};

TEST_F(SavingPotTest, ItSaysOnceThatItIsReadyAndStopsWhenFull) {
    std::vector<bool> states;
    int changes = 0;
    Pot().OnStateChange.Add(engine::Unowned(), [&](bool ready) { states.push_back(ready); });
    Pot().OnMoneyChange.Add(engine::Unowned(), [&] { ++changes; });
    // 490 + 20 passes 500, so readiness is announced once. 5000 is cut off at 1500, and the last
    // 20 changes nothing, which leaves four changes.
    for (const int coins : {490, 20, 20, 5000, 20}) Pot().AddMoney(coins);
    EXPECT_EQ(Pot().SavedMoney, 1500);
    EXPECT_EQ(changes, 4);
    EXPECT_THAT(states, testing::ElementsAre(true));
}

TEST_F(SavingPotTest, DiamondsOpenItAtTheirRateAndTheFifthVideoPaysDouble) {
    Give(ItemType::Diamond, 60);
    Pot().AddMoney(499);
    SavingPotDialog::Show();
    Pay("Unlock");
    // At 499 neither way of opening responds; one more coin makes the pot ready.
    for (const char* control : {"Video", "Open1"}) Tap(control);
    EXPECT_FALSE(IsOpen("Desktop/VideoClip") || IsOpen("UI/GetItemDialog"));

    Pot().AddMoney(1);
    WatchVideos(4);
    Tap("Open3");
    Frames(1);
    Launch();
    EXPECT_EQ(Diamonds(), 0);
    // Open3 pays 500 * 3 for the 60 diamonds.
    EXPECT_EQ(Coins(), 1500);

    Pot().AddMoney(600);
    SavingPotDialog::Show();
    // The four earlier videos survived the relaunch, so this is the fifth and pays 600 * 2 on top
    // of 1500.
    WatchVideos(1);
    EXPECT_EQ(Coins(), 2700);
    EXPECT_EQ(Pot().SavedMoney + Pot().AdCount, 0);
}

}  // namespace
}  // namespace economy
