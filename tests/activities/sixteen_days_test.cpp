// A regular player's first sixteen days, by pointer and by the clock. Everything must pay what its table says, once.
#include "activities/friend/friend_service.h"
#include "activities/lucky_draw/lucky_draw_service.h"
#include "activities/mail/mail_service.h"
#include "activities/postcards/achievement_service.h"
#include "economy/energy/strength_service.h"
#include "economy/pass/passport_service.h"
#include "home/houses/house_service.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using namespace economy;
using namespace framework;
using namespace support;
using playtest::FindControl;

// Each helper plays one thing a visit offers and compares the payment with the table's row. They
// work on the screens that the previous helper left open, so their order in the test matters: the
// sign-in comes up first and hides the rest.
class SixteenDays : public ActivitiesFixture {
protected:
    static constexpr int MissedDay = 5, LivingRoom = 102, Sprinkles = 103, GoldenMouse = 206;

    void StartAt(std::int64_t time) {
        // The game is closed first, so that the running game never sees the clock jump.
        Quit();
        SetClock(time);
        Launch();
    }

    void SignIn(int day) {
        // The missed day breaks the streak: days 1 to 4 use rows 0 to 3, day 6 starts again at row
        // 0, and day 12 uses row 6. The modulo begins the table anew after a full streak.
        const int dayOfStreak = (day < MissedDay ? day - 1 : day - MissedDay - 1) % SignService::StreakDays;
        EXPECT_EQ(TakeReward(), GoodsOf(TableItem("SignData", dayOfStreak)));
        Tap("Close");
    }

    // Counts visits and not days, so the missed day costs nothing here. The cat and the mouse are
    // owned from the visit after the last signature on.
    void SignLoginEvent(int visit) {
        EXPECT_EQ(Services::Cat->Item(Sprinkles).IsUnlock(), visit > ActivityService::TotalSignCount);
        EXPECT_EQ(Services::House->GetFreeDecorate(GoldenMouse).IsOwn(), visit > ActivityService::TotalSignCount);
        ASSERT_EQ(Services::Activity->CheckSign(), visit <= ActivityService::TotalSignCount);
        if (visit > ActivityService::TotalSignCount) return;

        Tap("Sign");
        // The last signature brings the two presents and no goods to take. They are checked at the
        // top of the next visit.
        if (visit == ActivityService::TotalSignCount) return;
        EXPECT_EQ(TakeReward(), GoodsOf(TableItem("ActivityData", visit - 1)));
        Tap("Close");
    }

    void DoTask(int row) {
        const JToken task = Utils::GetLocalJson("DailyTaskData")[row];
        // Progress is reported one step at a time until the target is met.
        for (int step = 0; step < task["Target"].AsInt(); ++step)
            Services::Task->AddProgress(task["Type"].AsEnum<TaskType>());
        Tap("Tasks");
        // Keys and bonus are noted before the claim, so that only this task's keys are in the
        // difference.
        const int keys = Services::Passport->KeysCount;
        const float bonus = Services::Cat->GetCatBuffValue(home::CatBuff::PassportReward);
        Wait(1);
        Tap("Claim");
        // The bonus is cut down to whole keys: 10 keys with a bonus of 0.25 would give 12, not
        // 12.5.
        EXPECT_EQ(Services::Passport->KeysCount - keys, static_cast<int>((1 + bonus) * task["Keys"].AsFloat()));
        Tap("Close");
    }

    void TakeDailyGift(bool byVideo) {
        Tap("OnlineBox");
        Tap(byVideo ? "Video" : "Take");
        if (byVideo) WatchVideo();
        // The gift is free energy in seconds, which begin to run at once, hence the tolerance.
        // With or without the video the amount is the same.
        EXPECT_NEAR(Services::Strength->SurplusFreeTime(), TableItem("OnlineReward", 3).Amount, 1);
        Wait(1);
        EXPECT_FALSE(FindControl("OnlineBox"));
    }

    void Draw() {
        Tap("LuckyDraw");
        Tap("Draw");
        WatchVideo();
        ASSERT_TRUE(session.WaitFor([] { return !IsOpen("UI/LuckyDrawDialog"); }, 6));
        // The newest entry of DrawDoneList is the cell just won, and it indexes the dealt board.
        const LuckyDrawItem cell = Services::LuckyDraw->DrawList.at(Services::LuckyDraw->DrawDoneList.back());
        if (cell.IsBox()) {
            Press(Key::Escape);
        } else {
            // The ID of a prize is also the number of its row, which the table tests check.
            EXPECT_EQ(TakeReward(), GoodsOf(TableItem("LuckyDrawData", cell.ID)));
        }
    }

    void Spin() {
        std::vector<Goods> sectors;
        // The sector is random, so the reward is only required to be one of the table's.
        for (const JToken& row : Utils::GetLocalJson("SpinData")) sectors.push_back(GoodsOf(Item(row)));
        Tap("Wheel");
        Tap("Spin");
        EXPECT_THAT(sectors, testing::Contains(TakeReward()));
        Tap("Close");
    }

    void ReadMail() {
        ASSERT_EQ(Services::Mail->Mails().size(), 1u);
        // Worked out before the claim, which removes the letter.
        const Goods presents = GoodsOf(Services::Mail->Mails().begin()->second->Items);
        Tap("Mail");
        Tap("Claim");
        EXPECT_EQ(TakeReward(), presents);
        Tap("Close");
    }

    void MeetDash() {
        const int catLevels = Services::Cat->TotalCatLevel();
        // The purse adds up every row whose level the cats have reached. With rows for levels 0, 5
        // and 10 and a total of 7, the first two count.
        int coins = 0;
        for (const JToken& row : Utils::GetLocalJson("CatUnlockCardData"))
            coins += row["CatTotalLevel"].AsInt() <= catLevels ? row["CoinCount"].AsInt() : 0;
        // value() throws if no visit has begun, which ends the test here instead of reading an
        // empty visit.
        const bool isLetter = Services::Friend->Info.value().friendType == FriendType::Card;
        ++(isLetter ? letters : purses);

        // After a night away the cats' needs come first.
        for (Tap("Bubble"); IsOpen("UI/TrainBoard"); Tap("Bubble")) Tap("Close");
        ASSERT_TRUE(session.WaitFor([] { return FindControl("Take").has_value(); }, 6));
        Tap("Take");
        Wait(2.5f);
        EXPECT_EQ(Gained(), isLetter ? Goods() : GoodsOf(Item(ItemType::Coin, coins)));
        if (!isLetter) return;

        const std::vector<int> cards = Services::Friend->GetAllUnLockCardIds(catLevels);
        // Which card came is random, so it is recognised by the description on the screen.
        const auto shown = std::ranges::find_if(cards, [](int id) { return ShowsKey(fmt::format("Card_Des_{}", id)); });
        ASSERT_NE(shown, cards.end());
        // The card is checked after the letter is closed.
        Tap("Close");
        EXPECT_TRUE(Services::Achievement->CheckGetCard(*shown));
    }

    void FinishRoomAndClaim() {
        home::RoomInfo& room = Services::House->GetRoomInfo(LivingRoom);
        Tap("Album");
        Wait(1);
        // Before the room is finished there must be nothing to claim, or the later claim would
        // prove little.
        EXPECT_FALSE(FindControl("Claim"));
        for (int slot = 301; slot <= 306; ++slot) {
            home::FixedDecorate& furniture = room.GetDecorate(slot);
            for (int variant = 0; variant < std::ssize(furniture.Items); ++variant) furniture.Unlock(variant, false);
        }
        // Set by hand, since the furniture is unlocked directly and not bought on the screens.
        room.CompleteReward = true;
        Tap("RoomsTab");
        Tap("Claim");
        EXPECT_EQ(TakeReward(), GoodsOf(room.Reward));
        Tap("Close");
    }

    void ExpectNothingMoreToday() {
        Wait(3);
        EXPECT_FALSE(IsOpen("UI/SignDialog") || IsOpen("UI/ActivityDialog"));
        EXPECT_FALSE(FindControl("OnlineBox") || FindControl("Mail"));
        EXPECT_TRUE(Services::Friend->Info->GetReward);
        EXPECT_FALSE(Services::Task->ShowRedPoint());
        // One draw and no more: a new deal would have emptied the list, a second draw would have
        // lengthened it.
        EXPECT_EQ(Services::LuckyDraw->DrawDoneList.size(), 1u);
        for (const auto& [screen, offer] : {std::pair{"Wheel", "SpinDialog_Free"}, {"Album", "Activities_Claim"}}) {
            Tap(screen);
            Wait(1);
            EXPECT_FALSE(ShowsKey(offer));
            Tap("Close");
        }
        // Looking through the screens must not pay anything either.
        EXPECT_EQ(Gained(), Goods());
    }

    int letters = 0, purses = 0;
};

TEST_F(SixteenDays, EverythingPaysWhatItsTableSaysOnce) {
    int visit = 0;
    // An ASSERT in a helper leaves only that helper, so the loop itself stops at the first day
    // with a failure.
    for (int day = 1; day <= 16 && !HasFailure(); ++day) {
        if (day == MissedDay) continue;
        SCOPED_TRACE(fmt::format("day {}", day));
        StartAt(StartTime + day * Day + Hour);
        SignIn(day);
        SignLoginEvent(++visit);
        // Goes through rows 0 to 7; days 8 and 16 both take row 0.
        DoTask(day % 8);
        TakeDailyGift(/*byVideo=*/day % 2 == 0);
        Draw();
        Spin();
        ReadMail();
        MeetDash();
        if (day == 3) FinishRoomAndClaim();
        // One frame for the game to save before the crash that may follow.
        Frames(1);

        if (day % 3 == 0) Launch();  // A crash.
        if (day % 3 == 1) Restart();
        if (day % 3 == 2) {
            // On days 2, 8, 11 and 14 the player sets the clock back three days. That must neither
            // offer anything again nor, once the clock is right, make the day count twice.
            const std::int64_t rightTime = Now();
            StartAt(rightTime - 3 * Day);
            ExpectNothingMoreToday();
            // Put right while the game runs, without a restart.
            SetClock(rightTime);
        }
        ExpectNothingMoreToday();
    }
    // Chance decides what each visit brings. Both kinds must have come, or one branch of MeetDash
    // was never checked.
    EXPECT_GT(letters, 0);
    EXPECT_GT(purses, 0);
}

}  // namespace
}  // namespace activities
