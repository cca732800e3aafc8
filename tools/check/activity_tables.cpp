/*
 * Checks the tables behind the daily tasks, gifts, draws, calendars, letters and visits against
 * the constants and enums of the code that uses them. CheckActivityTables opens each table by name
 * and hands it to one check, which looks at the table as a whole and then goes through its rows.
 * The checks share no state, so their order does not matter.
 */
#include "activities/lucky_draw/lucky_draw_service.h"
#include "activities/online_box/online_box_service.h"
#include "activities/postcards/achievement_service.h"
#include "activities/sign_in/activity_service.h"
#include "activities/sign_in/sign_service.h"
#include "activities/tasks/task_service.h"
#include "check/checks.h"
#include "check/table.h"

namespace check {

using namespace activities;

namespace {

// As many as "UI/SpinDialog" and a letter of "UI/MailDialog" have icons.
constexpr int WheelSectors = 6, MostPresents = 3;

void CheckTasks(const Table& tasks) {
    // The ends of the range of task types: a type added outside them needs a new bound here. Both
    // ends count, hence the + 1 below: types 3 to 7 would make five rows.
    constexpr int First = Id(TaskType::ClearRedItem), Last = Id(TaskType::FeedCat);
    tasks.HasKey("Type");
    tasks.HasRows(Last - First + 1);
    tasks.ForEach([](const Row& task) {
        task.NamesText("DailyTask_{}", task.Between("Type", First, Last));
        task.Between("Target", 1);
        task.Between("Keys", 1);
    });
}

void CheckDailyGifts(const Table& gifts) {
    // The index counts from 0, so a RewardIndex of 4 would need five rows.
    gifts.HasRows(OnlineBoxService::RewardIndex + 1);
    gifts.ForEach([](const Row& gift) {
        gift.Between("Amount", 1);
        // Energy is let off the item check, but its amount is still checked above.
        if (gift.Int("ItemId") != Id(economy::ItemType::Energy)) gift.NamesItem();
    });
}

void CheckLuckyDraw(const Table& prizes) {
    prizes.HasRows(LuckyDrawService::CellCount);
    int position = 0;
    prizes.ForEach([&](const Row& prize) {
        const int id = position++;
        // Equal bounds leave one valid value. IDs count from 0 in the order of the rows, so the
        // third row must have 2.
        prize.Between("ID", id, id);
        prize.NamesItem();
    });
}

void CheckWheel(const Table& sectors) {
    sectors.HasRows(WheelSectors, WheelSectors);
    int totalWeight = 0;
    sectors.ForEach([&](const Row& sector) {
        sector.NamesItem();
        totalWeight += sector.Between("Weight", 0);
    });
    // A single sector may weigh 0, but not all of them: 0, 0, 5, 0, 0, 0 passes. The sum belongs
    // to no one row, so it is required of the table.
    sectors.Top().Require(totalWeight > 0, "no sector has any weight");
}

void CheckCalendar(const Table& days, int length) {
    days.HasRows(length, length);
    int position = 0;
    days.ForEach([&](const Row& day) {
        // Raised before the comparison, as days count from 1, unlike the IDs of the lucky draw.
        ++position;
        day.Between("Day", position, position);
        day.NamesItem();
    });
}

void CheckMail(const Table& letters) {
    letters.HasRows(1);
    letters.HasKey("MailId");
    letters.ForEach([](const Row& letter) {
        // The column holds the whole name of the text, so the pattern adds nothing to it.
        letter.NamesText("{}", letter.String("DescKey"));
        letter.NamesItems("ItemId", "Amount", 1, MostPresents);
    });
}

void CheckVisits(const Table& rewards) {
    rewards.HasKey("CatTotalLevel");
    rewards.ForEach([](const Row& reward) {
        reward.Between("CoinCount", 0);
        // Zero or less stands for a reward without a card. This leaves only the current row, whose
        // coins are already checked.
        if (reward.Int("UnlockCardID") <= 0) return;
        // The checked number is used from here on, since the card's two pictures and two texts are
        // all named after it.
        const int card =
            reward.Between("UnlockCardID", AchievementService::FirstCardId, AchievementService::LastCardId);
        reward.NamesSprite("PostCards/{}", card);
        reward.NamesSprite("PostCardPreview/{}", card);
        reward.NamesText("Card_Title_{}", card);
        reward.NamesText("Card_Des_{}", card);
    });
}

}  // namespace

void CheckActivityTables(const std::filesystem::path& project) {
    CheckTasks({project, "DailyTaskData"});
    CheckDailyGifts({project, "OnlineReward"});
    CheckLuckyDraw({project, "LuckyDrawData"});
    CheckWheel({project, "SpinData"});
    CheckCalendar({project, "SignData"}, SignService::StreakDays);
    CheckCalendar({project, "ActivityData"}, ActivityService::TotalSignCount);
    CheckMail({project, "MailData"});
    CheckVisits({project, "CatUnlockCardData"});
}

}  // namespace check
