/*
 * Checks the wheel of prizes: where it stops, what a turn costs, what a boost does, and that
 * nothing interrupts a turn. The dialog is open when each test begins. The first spin is free and
 * later ones need a wait and a video, so tests that spin again move the clock first. What was paid
 * is then compared with the icon under the pointer.
 */
#include <set>

#include "activities/wheel/spin_dialog.h"
#include "economy/rewards/item_icon.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using namespace economy;
using namespace framework;
using namespace support;

class Wheel : public ActivitiesFixture {
protected:
    void SetUp() override {
        // The base fixture has to start the game before a dialog can be shown.
        ActivitiesFixture::SetUp();
        SpinDialog::Show();
    }

    // The icon that stands straight below the pointer.
    static Item UnderPointer() {
        const Object* dialog = SpinDialog::Ins()->GetObject();
        const Vec2 pointer = dialog->Find("Pointer")->Position();
        const auto distance = [&](ItemIcon* icon) { return glm::distance(icon->GetObject()->Position(), pointer); };
        const ItemIcon* nearest = std::ranges::min(dialog->Find("Circle")->GetAllInChildren<ItemIcon>(), {}, distance);
        // The nearest icon alone would also be found on a wheel that stopped between two sectors.
        // The equal x shows that it stands centred below the pointer.
        EXPECT_NEAR(nearest->GetObject()->Position().x, pointer.x, 0.01f);
        return *nearest->GetItem();
    }

    void SpinByVideo() {
        // Without the wait the tap would bring only a message and no video.
        MoveClock(MiscConfig::SpinInterval);
        Tap("Spin");
        WatchVideo();
    }
};

TEST_F(Wheel, StopsWithThePaidPrizeUnderThePointer) {
    // Raised so that the limit on spins does not end the search for all prizes.
    MiscConfig::SpinCount = 100;
    std::set<Goods> prizesSeen;
    Tap("Spin");
    // Runs until each of the six sectors has won once. This needs six different prizes, as equal
    // ones would count once in the set.
    while (prizesSeen.size() < 6 && !HasFailure()) {
        const Goods paid = TakeReward();
        EXPECT_EQ(paid, GoodsOf(UnderPointer()));
        prizesSeen.insert(paid);
        SpinByVideo();
    }
}

TEST_F(Wheel, OneSpinIsFreeAndTheRestTakeAWaitAndAVideo) {
    Wait(1);
    EXPECT_TRUE(ShowsKey("SpinDialog_Free"));
    Tap("Spin");
    TakeReward();
    Tap("Spin");
    Wait(0.3f);
    EXPECT_TRUE(ShowsKey("UI_SpinDialog_ONCLICK"));

    MoveClock(MiscConfig::SpinInterval);
    Tap("Spin");
    Tap("CloseVideo");
    Wait(5);
    EXPECT_EQ(Gained(), Goods()) << "a video that was left early";
    // Only the free spin was used up; the abandoned video cost none.
    EXPECT_TRUE(Shows(fmt::format("{}/{}", MiscConfig::SpinCount - 1, MiscConfig::SpinCount)));

    // Starts at 1 because the free spin is already gone, so this uses up exactly the rest.
    for (int spin = 1; spin < MiscConfig::SpinCount; ++spin) {
        SpinByVideo();
        TakeReward();
    }
    // The used-up count must survive a restart.
    RestartSigned();
    Tap("Wheel");
    Tap("Spin");
    Wait(0.3f);
    EXPECT_TRUE(ShowsKey("Spin_No_Count"));
}

TEST_F(Wheel, NothingClosesItInMidTurn) {
    Wait(1);
    std::vector<Vec2> barControls;
    // Positions are noted before the turn, so that the same places can be tapped during it
    // whatever the bar does then.
    for (const char* name : {"Coins", "Diamonds", "Stars"}) barControls.push_back(playtest::FindControl(name).value());
    Tap("Spin");

    for (const Vec2 control : barControls) session.Tap(control);
    Tap("Close");
    Tap("Boost");
    Press(Key::Escape);
    EXPECT_EQ(ModMenu::Ins()->CurrentGroup(), SpinDialog::Ins()->OwnGroup());

    EXPECT_NE(TakeReward(), Goods());
    // The same control works again after the turn and leads away from the wheel.
    Tap("Stars");
    EXPECT_FALSE(IsOpen("UI/SpinDialog"));
}

TEST_F(Wheel, ABoostIsKeptUntilItHasMultipliedOnePrize) {
    Tap("Boost");
    Tap("Buy");
    EXPECT_TRUE(IsOpen("UI/UpSpinRate")) << "without diamonds";
    GiveDiamonds(1000);
    Tap("Buy");
    Tap("Boost");
    Tap("Buy");
    Tap("Boost");
    EXPECT_FALSE(IsOpen("UI/UpSpinRate")) << "at the highest rate";
    // Two purchases raise the rate from 1 to 3. The refused one cost nothing.
    EXPECT_EQ(Gained(), GoodsOf(Item(ItemType::Diamond, -2 * MiscConfig::UpSpinRateCost)));

    RestartSigned();
    Tap("Wheel");
    Tap("Spin");
    const Goods boosted = TakeReward();
    // The icon shows the plain amount, so a prize of 200 pays 600. The boost was bought before the
    // restart and must have been saved.
    EXPECT_EQ(boosted, GoodsOf(Item(UnderPointer().Type, 3 * UnderPointer().Amount)));
    SpinByVideo();
    const Goods plain = TakeReward();
    // The boost is spent after one prize, so the next one pays what its icon shows.
    EXPECT_EQ(plain, GoodsOf(UnderPointer()));
}

TEST_F(Wheel, QuittingInMidTurnDoesNotCostTheSpin) {
    Tap("Spin");
    Wait(2);
    RestartSigned();
    Tap("Wheel");
    // No wait and no video this time: the interrupted turn must have left the player a spin.
    Tap("Spin");
    EXPECT_NE(TakeReward(), Goods());
}

}  // namespace
}  // namespace activities
