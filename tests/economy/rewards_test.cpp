/*
 * Checks when rewards reach the inventory and that closing a dialog pays no more than once.
 * GetItemDialog credits as it is shown, while the box credits when it is taken or after its video.
 * The tests therefore compare amounts before and after each tap.
 */
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/rewards/fixed_reward_dialog.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/show_box_dialog.h"
#include "engine/scene/object.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/game_fixture.h"

namespace economy {
namespace {

using namespace framework;
using client::Services;
using enum ItemType;
using RewardsTest = support::GameFixture;

int Coins() {
    return Services::Common->GetItemAmount(Coin);
}

TEST_F(RewardsTest, ThePopUpCreditsAtOnceAndTheCounterFollows) {
    GetItemDialog::Show({{Coin, 1234}, {FreeStrengthOneHour, 2}}, true);
    // Doubling gives 1234 * 2 = 2468 before any frame has run, though the pop-up still shows the
    // single amount, x1234.
    EXPECT_EQ(Coins(), 2468);
    EXPECT_EQ(Services::Common->GetItemAmount(FreeStrengthOneHour), 4) << "won hours count like any item";
    Wait(1);
    EXPECT_TRUE(Shows("x1234"));
    EXPECT_TRUE(Shows("2h"));

    Tap("Take");
    Wait(2);
    EXPECT_TRUE(Shows("2468"));
}

TEST_F(RewardsTest, APopUpClosesOnlyItselfAndOnlyOnce) {
    GetItemDialog::Show({{Coin, 1}});
    Wait(1);
    Tap("Take");
    // Escape arrives while the first pop-up is already closing. It must not carry over to the next
    // one, which shows x22.
    Press(Key::Escape);
    GetItemDialog::Show({{Coin, 22}});
    Wait(3);
    EXPECT_TRUE(Shows("x22"));
    EXPECT_FALSE(Shows("x1"));

    Tap("Take");
    GetItemDialog::Show({}, false, true);
    Wait(1.1f);
    EXPECT_FALSE(IsOpen("UI/GetItemDialog"));
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
}

TEST_F(RewardsTest, ABoxPaysWhenTakenAndDoubleAfterAWholeVideo) {
    int taken = 0;
    const auto openBox = [&] {
        ShowBoxDialog::Show({{Coin, 100}}, [&] { ++taken; });
        Until("UI/FixedRewardDialog");
        Wait(1);
    };
    openBox();
    Tap("Double");
    // Leaving the video early pays nothing and keeps the box open, so it can still be taken for
    // the plain 100.
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_EQ(Coins(), 0);
    Tap("Take");
    EXPECT_EQ(Coins(), 100);

    openBox();
    Tap("Double");
    WatchVideo();
    // 100 from the first box and 2 * 100 from the second.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(taken, 2);
    EXPECT_FALSE(IsOpen("UI/FixedRewardDialog"));
}

TEST_F(RewardsTest, ABoxCannotBeTakenTwiceInOneFrame) {
    Services::Ad->EnableRemoveAds(60);
    FixedRewardDialog::Show(nullptr, {{Coin, 100}});
    // The handlers are called directly because both must run in the same frame. With ads removed
    // the first pays 200 at once, and the second must not add another 100.
    auto* dialog = ModTip::Ins()->CurrentGroup().Objects().back()->Get<FixedRewardDialog>();
    dialog->OnClickAd();
    dialog->Back();
    EXPECT_EQ(Coins(), 200);
}

}  // namespace
}  // namespace economy
