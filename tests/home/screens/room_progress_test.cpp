/*
 * Checks when a room pays its progress gifts, both on the progress screen and in the decorate
 * dialog. A test furnishes the living room up to some count, opens one of the two and empties the
 * run of reward boxes through TakeAll. Restarts in between show which gifts the saved state still
 * owes.
 */
#include "home/progress/room_progress.h"

#include "home/decorating/decorate_dialog.h"
#include "home/home_fixture.h"

namespace home {
namespace {

class ProgressGifts : public HomeFixture {
protected:
    // Takes gifts until no more come, and returns their indices.
    std::vector<int> TakeAll() {
        std::vector<int> taken;
        while (session.WaitFor([] { return IsOpen("UI/FixedRewardDialog"); }, 8)) {
            const int before = Held(ItemType::Coin);
            Tap("Take");
            const auto& gifts = Room(LivingRoom).PlotFinishRewads;
            // The gift is known only by the coins it paid, so the amounts in the list must differ.
            // A payment that fits none gives an index past the last gift.
            const auto gift = std::ranges::find(gifts, Held(ItemType::Coin) - before, &economy::Item::Amount);
            taken.push_back(static_cast<int>(gift - gifts.begin()));
        }
        return taken;
    }
};

TEST_F(ProgressGifts, EachComesOnceAtExactlyItsThird) {
    // A full room has 18 pieces, so gifts are due at 6, 12 and 18. The counts 5 and 11 stop one
    // short, and the second 18 shows that the last gift is not paid again.
    const std::pair<int, std::vector<int>> steps[] = {{5, {}}, {6, {0}}, {11, {}}, {12, {1}}, {18, {2}}, {18, {}}};
    for (const auto& [owned, expected] : steps) {
        Furnish(LivingRoom, owned);
        int finished = 0;
        RoomProgress::Show(Room(LivingRoom), [&] { ++finished; });
        EXPECT_EQ(TakeAll(), expected) << owned;
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(IsOpen("UI/RoomProgress"));
        Restart();
    }
}

TEST_F(ProgressGifts, TheDialogsBarGivesTheHighestFirstAndClosesNothing) {
    Furnish(LivingRoom, 18);
    DecorateDialog::Show();
    EXPECT_THAT(TakeAll(), testing::ElementsAre(2, 0, 1));
    EXPECT_TRUE(IsOpen("UI/DecorateDialog"));
    EXPECT_TRUE(Shows("100%"));
}

TEST_F(ProgressGifts, AGiftStillComesWhenTheDialogIsClosedJustBeforeIt) {
    Furnish(LivingRoom, 6);
    DecorateDialog::Show();
    ASSERT_TRUE(session.WaitFor([] { return Room(LivingRoom).IsGiftReward(0); }, 2));
    Tap("Close");
    EXPECT_THAT(TakeAll(), testing::ElementsAre(0));
}

TEST_F(ProgressGifts, ABoxThatWasLeftOpenComesAgainAfterARestart) {
    Furnish(LivingRoom, 6);
    DecorateDialog::Show();
    Until("UI/FixedRewardDialog");
    Restart();
    DecorateDialog::Show();
    EXPECT_THAT(TakeAll(), testing::ElementsAre(0));

    Launch();
    DecorateDialog::Show();
    EXPECT_THAT(TakeAll(), testing::IsEmpty());
}

}  // namespace
}  // namespace home
