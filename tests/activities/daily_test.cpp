/*
 * Checks what a new day changes and what it leaves alone: counters, gift offers and tasks. The
 * tests move the fixture's clock and restart the game, then read the services; two of them also
 * open the task list.
 */
#include "activities/tasks/event_record_dialog.h"
#include "activities/tasks/task_service.h"
#include "activities/today/today_service.h"
#include "economy/pass/passport_service.h"
#include "framework/common/time_util.h"
#include "home/cats/cat_service.h"
#include "support/shopper_fixture.h"

namespace activities {
namespace {

using namespace framework;
using client::Services;
using economy::MallGiftType;
using testing::ElementsAre;

class DailyTest : public support::ShopperFixture {
protected:
    static TodayService& Today() { return *Services::Today; }
    static TaskService& Tasks() { return *Services::Task; }

    static void Advance(TaskType type, int steps) {
        for (int i = 0; i < steps; ++i) Tasks().AddProgress(type);
    }

    void ComeBackAfter(int days) {
        Quit();
        MoveClock(days * TimeUtil::OneDay);
        Launch();
    }
};

TEST_F(DailyTest, TheDayTurnsOnlyAtTheFirstStartAfterMidnight) {
    const economy::Item bonus = Today().RandomReward();
    Today().AddMallWatchAdTimes();
    Today().SetValue(TodayType::SpinCount, 2);
    Services::Common->DailyFailTwice = false;

    // Neither a restart on the same day nor a clock set back three days may begin a new day.
    for (const int days : {0, -3}) {
        ComeBackAfter(days);
        EXPECT_EQ(Today().DayCount, 1);
        EXPECT_EQ(Today().MallWatchAdTimes, 1);
        EXPECT_EQ(Today().GetValue(TodayType::SpinCount, 0).AsInt(), 2);
        EXPECT_EQ(Today().RandomReward(), bonus);
    }

    // Nine days on from three days back is six days past the start, yet DayCount rises only by
    // one: it doesn't count the days missed.
    ComeBackAfter(9);
    EXPECT_EQ(Today().DayCount, 2);
    EXPECT_EQ(Today().MallWatchAdTimes, 0);
    EXPECT_EQ(Today().GetValue(TodayType::SpinCount, 0).AsInt(), 0);
    EXPECT_TRUE(Services::Common->DailyFailTwice);
}

TEST_F(DailyTest, TheFirstDaysBringOffersUntilSomethingIsBought) {
    // Each offer must have no time left before its day comes, and some afterwards.
    for (const MallGiftType offer : {MallGiftType::FirstHeart, MallGiftType::WarmHeart}) {
        EXPECT_LE(Services::Mall->GetRealTime(offer), 0);
        ComeBackAfter(1);
        EXPECT_GT(Services::Mall->GetRealTime(offer), 0);
    }
    // Once a purchase is on record, the next day adds no third offer, and todayGift keeps the two
    // earlier ones.
    Services::Mall->Consume = 1;
    ComeBackAfter(1);
    EXPECT_LE(Services::Mall->GetRealTime(MallGiftType::Help), 0);
    EXPECT_THAT(Today().todayGift, ElementsAre(MallGiftType::FirstHeart, MallGiftType::WarmHeart));
}

TEST_F(DailyTest, AFinishedTaskPaysItsKeysOnceWithTheCatsBonus) {
    Services::Cat->Item(103).Unlock();
    Advance(TaskType::ClearBlueItem, 60);
    Advance(TaskType::ClearRedItem, 60);
    Advance(TaskType::FeedCat, 2);
    Advance(TaskType{}, 1);
    // Two feedings fall short of the goal of three; the next two overshoot it, which is why the
    // list later reads 4/3.
    EXPECT_FALSE(Tasks().ShowRedPoint());
    Advance(TaskType::FeedCat, 2);
    EXPECT_TRUE(Tasks().ShowRedPoint());

    std::vector<TaskType> order;
    for (const TaskInfo& task : Tasks().TaskInfoNoReceiveList()) order.push_back(task.Data.Type);
    order.resize(3);
    // The finished task comes first. Red precedes blue although blue was advanced earlier, by the
    // same 60 steps.
    EXPECT_THAT(order, ElementsAre(TaskType::FeedCat, TaskType::ClearRedItem, TaskType::ClearBlueItem));

    EventRecordDialog::Show();
    Wait(1);
    EXPECT_TRUE(Shows("(4/3)"));
    Tap("Task0/Claim");
    Wait(0.5f);
    EXPECT_FALSE(Shows("(4/3)"));
    EXPECT_EQ(EventRecordDialog::Ins()->GetObject()->Find("Task0/Card")->LocalPosition().x, 0);

    // The claim has to survive a restart: three more feedings neither pay again nor bring back the
    // red point.
    Launch();
    Advance(TaskType::FeedCat, 3);
    EXPECT_EQ(Services::Passport->KeysCount, 36);  // 35 and 5 %, rounded down.
    EXPECT_FALSE(Tasks().ShowRedPoint());
    // An unfinished task now heads the list, with its 60 steps intact after the restart.
    EXPECT_EQ(Tasks().TaskInfoNoReceiveList().front().Progress, 60);
}

TEST_F(DailyTest, OpeningTheListAfterMidnightRenewsTheTasksButNotTheGuide) {
    Advance(TaskType::PassLevel, 3);
    Tasks().TaskGuide = true;
    MoveClock(TimeUtil::OneDay);
    // Moving the clock alone renews nothing, so yesterday's finished task still shows; opening the
    // list is what clears it.
    EXPECT_TRUE(Tasks().ShowRedPoint());
    EventRecordDialog::Show();
    Frames(1);
    EXPECT_FALSE(Tasks().ShowRedPoint());

    // A restart on the new day must keep both the renewed tasks and the finished guide.
    Launch();
    EXPECT_FALSE(Tasks().ShowRedPoint());
    EXPECT_TRUE(Tasks().TaskGuide);
}

}  // namespace
}  // namespace activities
