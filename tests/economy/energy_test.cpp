/*
 * Checks how energy is spent, regained over time, bought and shown on the bar. Most tests move the
 * clock and then let the game run briefly, because regeneration happens while frames pass.
 * Expected values rest on a full bar of five at the start, and on intervals missed or met by a few
 * seconds.
 */
#include "client/core/services.h"
#include "economy/energy/strength_dialog.h"
#include "economy/energy/strength_service.h"
#include "economy/energy/strength_tip.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/inventory/top_panel.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/game_fixture.h"

namespace economy {
namespace {

using namespace framework;
using client::Services;

class EnergyTest : public support::GameFixture {
protected:
    static StrengthService& Energy() { return *Services::Strength; }
    static int Diamonds() { return Services::Common->GetItemAmount(ItemType::Diamond); }

    // Spends point by point and returns the result of the last one only, so Spend(5) is true if
    // the fifth was allowed. With zero points it returns false.
    static bool Spend(int points = 1) {
        bool allowed = false;
        while (points-- > 0) Energy().UseStrengthOnce([&](bool result) { allowed = result; });
        return allowed;
    }

    // Lets the clock run on, and then gives regeneration a turn.
    void Pass(std::int64_t seconds) {
        MoveClock(seconds);
        Wait(1.1f);
    }
};

TEST_F(EnergyTest, ASecondSpendKeepsTheRunningInterval) {
    // Time spent with a full bar must not count towards the first point after a spend.
    Pass(5000);
    Spend();
    Pass(100);
    Spend();
    // Together with the 100 seconds before, this ends about 10 short of an interval counted from
    // the first spend. Had the second spend restarted the interval, the next 10 seconds would not
    // bring the point.
    Pass(MiscConfig::StrengthInterval - 110);
    EXPECT_EQ(Energy().Strength(), 3);
    Pass(10);
    EXPECT_EQ(Energy().Strength(), 4);
    // However much time passes, the bar stops at five.
    Pass(1'000'000'000);
    EXPECT_EQ(Energy().Strength(), 5);
}

TEST_F(EnergyTest, PointsAndTheRemainderAreEarnedWhileTheGameIsClosed) {
    EXPECT_TRUE(Spend(5));
    EXPECT_FALSE(Spend());
    Quit();
    // Three whole intervals give three points, and the 400 seconds left over count towards the
    // fourth. The tolerance covers the time that closing and starting take.
    MoveClock(3 * MiscConfig::StrengthInterval + 400);
    Launch();
    EXPECT_EQ(Energy().Strength(), 3);
    EXPECT_NEAR(Energy().PassTime(), 400, 10);
}

TEST_F(EnergyTest, AClockSetBackDelaysTheNextPointByNoMoreThanAnInterval) {
    Spend();
    // The last stamp now lies 4000 seconds ahead. Waiting to catch up with it would cost that much
    // extra, but the point must come after one ordinary interval.
    Pass(-4000);
    Pass(MiscConfig::StrengthInterval - 10);
    EXPECT_EQ(Energy().Strength(), 4);
    Pass(20);
    EXPECT_EQ(Energy().Strength(), 5);
}

TEST_F(EnergyTest, FreeTimeStacksCostsNothingAndCountsDownOnTheBar) {
    Wait(1);  // The bar slides in.
    Spend(5);
    Energy().AddFreeTime(300);
    Energy().AddFreeTime(300);
    // The bar is empty, so only free time can allow this spend. Two lots of 300 seconds make the
    // 10:00 on the bar.
    EXPECT_TRUE(Spend());
    EXPECT_TRUE(Shows("10:00"));

    Pass(700);
    EXPECT_FALSE(Spend());
    EXPECT_FALSE(Shows("10:00") || Shows("0s"));
    // The earlier time ran out about 100 seconds ago. New time counts from now, so the full 300
    // remain and not 200.
    Energy().AddFreeTime(300);
    EXPECT_EQ(Energy().SurplusFreeTime(), 300);
}

TEST_F(EnergyTest, ARaisedMaximumFillsUpAndALoweredOneClampsAtTheNextSpend) {
    Energy().SetStrengthLimited(10);
    Pass(3 * MiscConfig::StrengthInterval);
    EXPECT_EQ(Energy().Strength(), 8);
    // Five points and three intervals gave 8. Lowering the maximum back to 5 takes nothing away
    // yet.
    Energy().ResetStrength();
    EXPECT_EQ(Energy().Strength(), 8);

    Quit();
    Launch();
    Pass(2 * MiscConfig::StrengthInterval);
    EXPECT_EQ(Energy().Strength(), 8) << "neither a start nor the clock takes away what is over the maximum";
    Wait(4);
    Tap("FullEnergy");
    Wait(1);
    EXPECT_TRUE(IsOpen("UI/StrengthDialog")) << "a bar over its maximum is not full";
    Tap("Video");
    EXPECT_TRUE(ShowsKey("UI_STRENGTHITEM_ONCLICK"));
    EXPECT_EQ(Energy().Strength(), 8);

    // The spend leaves 7, which is then cut to the maximum of 5. Clamping before the spend would
    // have left 4.
    Spend();
    EXPECT_EQ(Energy().Strength(), 5);
}

TEST_F(EnergyTest, TheDialogStaysUntilVideosHaveFilledTheBar) {
    // Three points are left, so the first video makes 4 and the second fills the bar, which closes
    // the dialog.
    Spend(2);
    Tap("AddEnergy");
    Wait(1);
    Tap("Video");
    WatchVideo();
    EXPECT_EQ(Energy().Strength(), 4);
    EXPECT_TRUE(IsOpen("UI/StrengthDialog"));
    Tap("Video");
    WatchVideo();
    EXPECT_TRUE(Energy().IsFull());
    EXPECT_FALSE(IsOpen("UI/StrengthDialog"));
}

TEST_F(EnergyTest, DiamondsBuyOnePointOrAFullBar) {
    Spend(4);
    StrengthDialog::Show();
    Wait(1);
    // Without diamonds the tap buys nothing, and the bar keeps its single point.
    Tap("AddOne");
    EXPECT_EQ(Energy().Strength(), 1);

    // Exactly the price of one point plus a full bar, so the final 0 shows that each was charged
    // once.
    Item(ItemType::Diamond, MiscConfig::OneStrengthCost + MiscConfig::FullStrengthCost).GetThis();
    Tap("AddOne");
    EXPECT_EQ(Energy().Strength(), 2);

    StrengthDialog::Show();
    Wait(1);
    Tap("Full");
    Wait(1);
    Tap("Sure");
    EXPECT_TRUE(Energy().IsFull());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_FALSE(IsOpen("UI/StrengthDialog") || IsOpen("UI/StrengthTip"));
}

TEST_F(EnergyTest, AFullBarTakesNoDiamonds) {
    Item(ItemType::Diamond, 999).GetThis();
    for (const auto& [show, button] : {std::pair(&StrengthDialog::Show, "AddOne"), {&StrengthTip::Show, "Sure"}}) {
        show();
        Wait(3);
        Tap(button);
        Wait(0.5f);
        EXPECT_TRUE(ShowsKey("UI_STRENGTHITEM_ONCLICK"));
    }
    EXPECT_EQ(Diamonds(), 999);
}

TEST_F(EnergyTest, AStarFliesFromTheBarToItsTarget) {
    StrengthDialog::Show();
    Wait(1);
    const auto screens = ModMenu::Ins()->CurrentGroup().Objects();
    Object* holder = Object::Create("Holder", screens[2]);
    Object* target = Object::Create("Target", screens[2]);
    bool landed = false;
    screens[1]->Get<TopPanel>()->MovePointFlyTo(target, holder, [&] { landed = true; });
    Wait(0.7f);
    // The callback must have run by now, and the star, created as the holder's first child, must
    // rest on the target.
    EXPECT_TRUE(landed);
    EXPECT_NEAR(glm::distance(holder->Children().at(0)->Position(), target->Position()), 0, 0.01);
}

}  // namespace
}  // namespace economy
