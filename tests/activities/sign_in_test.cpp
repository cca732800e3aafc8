/*
 * Checks the daily sign-in and the login event. The first test goes through the screens, where
 * repeated requests and taps must still pay once. The others set a simulated local time and ask
 * the services, to show that streak, event and daily reset follow the calendar and not a count of
 * 24 hours. They run in several time zones, each with a day of 23 hours and one of 25.
 */
#include "activities/today/today_service.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using namespace framework;
using namespace support;

using SignIn = ActivitiesFixture;

TEST_F(SignIn, WaitsForItsLevelAndPaysOnceHoweverOftenItIsAskedFor) {
    Services::Common->Level = economy::MiscConfig::Unlock_Activity - 1;
    Services::Sign->CheckSignDialog();
    Wait(1);
    EXPECT_FALSE(IsOpen("UI/SignDialog"));

    ++Services::Common->Level;
    Services::Sign->CheckSignDialog();
    // Asked for twice in a row, the dialog may still come only once. A second copy would be found
    // by the search for open dialogs below.
    Services::Sign->CheckSignDialog();
    Until("UI/SignDialog");
    Press(Key::Escape);
    Wait(0.5f);
    // Escape must not skip the reward, and there is nothing to close with until it is taken.
    EXPECT_FALSE(playtest::FindControl("Close"));
    EXPECT_EQ(TakeReward(), GoodsOf(TableItem("SignData", 0)));
    Tap("Close");

    Tap("Sign");
    EXPECT_EQ(TakeReward(), GoodsOf(TableItem("ActivityData", 0)));
    // Tapped by position, as a second tap on the place where the day was just signed. It must not
    // pay again.
    session.Tap(playtest::WorldToDesign(Widget("Sign")->Position()));
    Tap("Close");
    Wait(3);
    EXPECT_THAT(playtest::OpenScreens(), testing::Not(testing::Contains(testing::HasSubstr("Dialog"))));
    EXPECT_EQ(Gained(), Goods());
}

// A zone whose clocks go forward an hour on day 10 and back on day 20, both at two in the morning.
class Calendars : public ActivitiesFixture, public testing::WithParamInterface<int> {
protected:
    static constexpr std::int64_t DayZero = StartTime - 8 * Hour;
    static constexpr int ShortDay = 10, LongDay = 20;

    int ZoneOffset(std::int64_t time) const override {
        // Seconds since local midnight of day 0, on clocks that never change. Both borders of
        // summer are measured on this scale, so no hour is missing or doubled.
        const std::int64_t winterTime = time + GetParam() - DayZero;
        const bool isSummer = winterTime >= ShortDay * Day + 2 * Hour && winterTime < LongDay * Day + 2 * Hour;
        return GetParam() + (isSummer ? static_cast<int>(Hour) : 0);
    }

    void SetLocalTime(int day, int hour, int minute = 0) {
        const std::int64_t winterTime = DayZero + day * Day + hour * Hour + minute * 60 - GetParam();
        // The first value takes the hour as winter time. In summer the clocks would then read an
        // hour too much, so that hour is taken off: noon on day 15 would come out as 13:00 without
        // it.
        SetClock(winterTime - (ZoneOffset(winterTime) - GetParam()));
    }

    // The day of the streak that a visit at that time signs, or 0 when none is due.
    int Visit(int day, int hour, int minute = 0) {
        SetLocalTime(day, hour, minute);
        // When nothing is due the streak is left alone, so a test can call this again later and
        // see it go on.
        if (!Services::Sign->CheckSign()) return 0;
        Services::Sign->SignIn();
        return Services::Sign->SignedCount();
    }
};

TEST_P(Calendars, TheStreakFollowsLocalDays) {
    EXPECT_EQ(Visit(2, 23, 59), 1);
    EXPECT_EQ(Visit(3, 0, 0), 2) << "a minute later";
    EXPECT_EQ(Visit(3, 23, 59), 0) << "signed on the stroke of midnight";
    EXPECT_EQ(Visit(4, 23, 59), 3) << "nearly 48 hours later";

    EXPECT_EQ(Visit(ShortDay - 1, 23, 30), 1);
    // From 23:30 on day 9 to 0:10 on day 11 only 23 hours and 40 minutes pass. By elapsed time the
    // streak would go on, but a whole calendar day was missed.
    EXPECT_EQ(Visit(ShortDay + 1, 0, 10), 1) << "the day that was missed had only 23 hours";

    EXPECT_EQ(Visit(LongDay, 0, 10), 1);
    // From 0:10 to 23:50 on the long day 24 hours and 40 minutes pass, still without a new day.
    EXPECT_EQ(Visit(LongDay, 23, 50), 0) << "over 24 hours later, on the same day";
    EXPECT_EQ(Visit(LongDay + 1, 12), 2) << "yesterday had 25 hours";

    EXPECT_EQ(Visit(LongDay - 5, 12), 0) << "the clock is set back";
    // The visit with the clock set back neither signed nor broke the streak, so it goes on from 2
    // to 3.
    EXPECT_EQ(Visit(LongDay + 2, 12), 3) << "and put right";
}

TEST_P(Calendars, TheEventAndTheDailyResetTurnAtLocalMidnight) {
    for (const int day : {ShortDay, LongDay}) {
        SetLocalTime(day, 0, 5);
        RestartSigned();
        const int daysPlayed = Services::Today->DayCount;

        // From 0:05 this is 22 hours 50 minutes on the short day and 24 hours 50 minutes on the
        // long one. A fixed day of 24 hours would turn too early on the latter.
        SetLocalTime(day, 23, 55);
        Restart();
        EXPECT_FALSE(Services::Activity->CheckSign());
        EXPECT_EQ(Services::Today->DayCount, daysPlayed);

        SetLocalTime(day + 1, 0, 5);
        Restart();
        EXPECT_TRUE(Services::Activity->CheckSign());
        EXPECT_EQ(Services::Today->DayCount, daysPlayed + 1);
    }
}

// Offsets in seconds: 0, +12:45 and -11:00. They lie on both sides of zero, and one is no whole
// number of hours.
INSTANTIATE_TEST_SUITE_P(Zones, Calendars, testing::Values(0, 12 * 3600 + 45 * 60, -11 * 3600));

}  // namespace
}  // namespace activities
