/*
 * Checks how durations are written and where a day begins when a time zone changes its offset. The
 * clock tests build an engine with a clock and a zone of their own, then move time by setting a
 * single variable, so they do not depend on the machine they run on.
 */
#include "framework/common/time_util.h"

#include "support/engine_fixture.h"

namespace framework {
namespace {

constexpr std::int64_t Hour = TimeUtil::OneH, Day = TimeUtil::OneDay;

TEST(TimeUtil, CountdownsTakeTheShortestForm) {
    // Minutes appear from 60 seconds and hours from 3600, and days are counted as hours: a day and
    // 3661 seconds is 25:01:01. Zero or less would be "0s", without the padding that 7 gets.
    const std::pair<std::int64_t, const char*> cases[] = {{-5, "0s"},
                                                          {7, "07s"},
                                                          {60, "01:00"},
                                                          {3599, "59:59"},
                                                          {Hour, "01:00:00"},
                                                          {Day - 1, "23:59:59"},
                                                          {Day + 3661, "25:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::FormatTime(seconds), text);
    // With a pattern, whole days are left out: one day, 1 hour, 2 minutes and 5 seconds shows only
    // the 1 and the 02.
    EXPECT_EQ(TimeUtil::FormatTime(Day + 3725, "H'h' mm'm'"), "1h 02m");

    const std::pair<float, const char*> gifts[] = {
        {0, ""}, {0.5f, "00:00"}, {59.9f, "00:59"}, {3605, "01:00:05"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : gifts) EXPECT_EQ(SUtility::Kit_NumToTime(seconds), text);
}

class ClockTest : public support::EngineFixture {
protected:
    // A zone two hours east, which moves its clocks by `shift` at that moment.
    void ChangeClocksAt(std::int64_t moment, int shift) {
        // Replaces the running engine. The clock reads the member each time it is asked, while the
        // zone keeps copies of the moment and the shift, because it outlives this call.
        running.emplace(engine::EngineSetup{
            .unixMillis = [this] { return unixMillis; },
            .zoneOffset =
                [=](std::int64_t time) { return static_cast<int>(2 * Hour + (time >= moment ? shift : 0)); }});
    }

    // Local midnight in a zone two hours east falls at 22:00 UTC of the day before.
    static constexpr std::int64_t Midnight = 20000 * Day - 2 * Hour;
};

TEST_F(ClockTest, TheDayHasOneBeginningEvenWhenTheClocksChange) {
    for (const int shift : {0, 3600, -3600}) {
        // The clocks change at three in the morning, so the two midnights around that day have
        // different offsets.
        ChangeClocksAt(Midnight + 3 * Hour, shift);
        const auto todayAt = [&](std::int64_t time) {
            unixMillis = time * 1000;
            return TimeUtil::TodayStamp();
        };
        // Clocks put forward by an hour make a day of 23 hours, clocks put back one of 25. Adding
        // a fixed 24 hours would miss the next midnight by an hour.
        const std::int64_t nextMidnight = Midnight + Day - shift;
        EXPECT_EQ(todayAt(Midnight - 1), Midnight - Day) << shift;
        EXPECT_EQ(todayAt(Midnight), Midnight) << shift;
        EXPECT_EQ(todayAt(nextMidnight - 1), Midnight) << shift;
        EXPECT_EQ(todayAt(nextMidnight), nextMidnight) << shift;
    }
}

TEST_F(ClockTest, TheGiftClockDiffersByTheChangeOfOffsetSince1970) {
    ChangeClocksAt(Midnight, Hour);
    unixMillis = (Midnight - 1) * 1000;
    EXPECT_EQ(SUtility::Stamp_NowDateTime(), TimeUtil::Timestamp());
    // The offset is now three hours but was two in 1970, so this stamp runs an hour ahead; a
    // second earlier the offsets were equal and so were the stamps.
    unixMillis = Midnight * 1000;
    EXPECT_EQ(SUtility::Stamp_NowDateTime(), TimeUtil::Timestamp() + Hour);
}

}  // namespace
}  // namespace framework
