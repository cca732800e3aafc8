/*
 * Drives the pass through its dialog with taps, payments, videos and clock moves, then reads the
 * outcome from the service and the player's items. Keys added to the service decide which rungs
 * can pay. One test follows a player who takes golden rewards by video; the other buys premium and
 * plays on past the season's end.
 */
#include "activities/tasks/event_record_dialog.h"
#include "economy/energy/strength_service.h"
#include "economy/pass/passport_service.h"
#include "framework/common/time_util.h"
#include "support/shopper_fixture.h"

namespace economy {
namespace {

using namespace framework;
using activities::EventRecordDialog;
using client::Services;

class PassportTest : public support::ShopperFixture {
protected:
    static PassportService& Pass() { return *Services::Passport; }
    static std::int64_t SeasonDays() { return (Pass().PassportResetTime - TimeUtil::TodayStamp()) / TimeUtil::OneDay; }
};

TEST_F(PassportTest, OneTapTakesAllFreeRewardsAndAGoldenOneTakesAVideo) {
    EventRecordDialog::Show();
    Pass().AddKeysCount(250);
    // The first tap opens the tip and pays nothing, so the tip is closed before rewards are taken.
    Tap("Rung100/Free");
    EXPECT_TRUE(IsOpen("UI/VIPRecordTip"));
    EXPECT_EQ(Coins(), 0);
    ModMenu::Ins()->Back();

    // 250 keys reach the rungs at 100 and 200, but not 300.
    for (const char* reward : {"Rung300/Free", "Rung300/Golden"}) Tap(reward);
    EXPECT_EQ(Coins(), 0);
    for (const char* reward : {"Rung100/Free", "Rung200/Free"}) Tap(reward);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Diamonds(), 10);

    Tap("Rung200/Golden");
    // A video closed early leaves the golden reward untaken, so CurItemIndex stays at 1.
    Tap("CloseVideo");
    Frames(3);
    EXPECT_EQ(Pass().CurItemIndex(), 1);
    Tap("Rung200/Golden");
    WatchVideo();
    Launch();
    EXPECT_EQ(Held(ItemType::Hammer), 2);
    EXPECT_EQ(Pass().CurItemIndex(), 0);
    EXPECT_TRUE(Pass().CheckGetRedPoint());
}

TEST_F(PassportTest, ThePremiumPassClimbsTheWholeLadderWithoutAVideoUntilTheSeasonEnds) {
    EncryptedPrefs::SetBool("isFirstInVip", true);
    EventRecordDialog::Show();
    Tap("Premium");
    Pay("Buy");
    EXPECT_FALSE(IsOpen("UI/VIPRecordTip"));

    ASSERT_EQ(Pass().PassportDatas.size(), 20u);
    for (const PassportData& row : Pass().PassportDatas) {
        ModMenu::Ins()->Back();
        Pass().AddKeysCount(100);
        EventRecordDialog::Show();
        Wait(1);
        for (const char* track : {"Free", "Golden"}) Tap(fmt::format("Rung{}/{}", row.KeyCount, track));
        ASSERT_FALSE(Pass().CheckGetRedPoint()) << row.KeyCount;
    }
    EXPECT_TRUE(Services::Strength->InFree());
    EXPECT_GT(Services::Common->ItemInFree(ItemType::Hammer), 0);

    EXPECT_EQ(SeasonDays(), 14);
    MoveClock(14 * TimeUtil::OneDay);
    Wait(1.5f);
    EXPECT_TRUE(ShowsKey("UI_EVENTRECORDDIALOG_ONTIMERESET"));
    EXPECT_EQ(SeasonDays(), 10);
    // One sum checks that both values are back at zero.
    EXPECT_EQ(Pass().KeysCount + Pass().PassportVIP, 0);
    EXPECT_FALSE(Pass().GetPassPortState(100, false));

    Pass().AddKeysCount(100);
    Quit();
    // Repeating 10-day seasons from the old end would leave 5 days here. The expected 10 shows
    // that the new season counts from the day of return.
    MoveClock(25 * TimeUtil::OneDay);
    Launch();
    EXPECT_EQ(Pass().KeysCount, 0);
    EXPECT_EQ(SeasonDays(), 10);
}

}  // namespace
}  // namespace economy
