/*
 * Checks the rules of the cats against the running game: experience and levels, needs that fall
 * with time, heaps, bonuses, wandering and saved records. A test changes a cat through the cat
 * service or moves the clock, then reads the result from the service, the room or the log. Quit,
 * Launch and Restart make the service load its records again, which shows what was really stored.
 * Items are fetched anew after that.
 */
#include "economy/inventory/misc_config.h"
#include "engine/core/time.h"
#include "home/cats/train_prop_data.h"
#include "home/home_fixture.h"
#include "home/room/cat_shit_item.h"

namespace home {
namespace {

using testing::ElementsAre;

class CatRules : public HomeFixture {
protected:
    static CatInfo& Joined(int catId) {
        Cats().UnlockCat(catId);
        return Cats().Item(catId);
    }
    // Adds just what is missing for the next level on each pass. The level asked for must not be
    // above the last one: there the bar stays full, the missing amount is 0 and the loop would not
    // end.
    static void RaiseTo(CatInfo& cat, int level) {
        while (cat.Level() < level) cat.AddExp(cat.TargetExp() - cat.Exp());
    }
    static std::int64_t Interval() { return economy::MiscConfig::ExpendCatInterval; }
};

TEST_F(CatRules, ALevelTakesTheNextRowsTargetAndComesOneAtATime) {
    CatInfo& cat = Joined(Biscuit);
    const JToken rows = Utils::GetLocalJson("CatExpData");
    // A cat starts at level 1, and the target for leaving it stands in the second row, index 1.
    const int second = rows[1]["Cat_102"].AsInt();
    cat.AddExp(second - 1);
    EXPECT_EQ(cat.Level(), 1);
    // One point was missing, so 1 of the 1001 completes the level and 1000 carry over to the next.
    cat.AddExp(1001);
    EXPECT_EQ(cat.Level(), 2);
    EXPECT_EQ(cat.Exp(), 1000);
    EXPECT_TRUE(Logged(R"(CatLevel {"Cat102":"2"})"));

    RaiseTo(cat, rows.Count());
    cat.AddExp(5);
    EXPECT_EQ(cat.Exp(), cat.TargetExp()) << "the bar stays full";
    // Reaching the last level is not logged, unlike the step to level 2 above.
    EXPECT_FALSE(Logged(fmt::format(R"("Cat102":"{}")", rows.Count())));
    EXPECT_EQ(cat.BuffDescNext(), std::nullopt);
}

TEST_F(CatRules, TheLowestNeedBelowFiftyIsTheBadOneAndTiesGoToTheEarlier) {
    CatInfo& cat = Joined(Biscuit);
    const auto raise = [&](CatValue need, int by) {
        // AddExp is 0 so that only the need changes and no level can interfere.
        const JObject row{{"PropId", 201}, {"AddType", static_cast<int>(need)}, {"AddValue", by}, {"AddExp", 0}};
        cat.AddValueAndExp(TrainPropData(row));
    };
    // All needs start at 100, so this leaves them at exactly 50, which still counts as normal.
    cat.ExpendValue(50);
    EXPECT_EQ(cat.BadState(), CatValue::Normal);
    cat.ExpendValue(500);
    EXPECT_EQ(cat.Value(CatValue::Energy), 0);
    raise(CatValue::Hunger, 49);
    raise(CatValue::Clean, 500);
    EXPECT_EQ(cat.Value(CatValue::Clean), 100);
    // Health and Energy are both 0 and Health comes first. BadStates keeps the order of the needs
    // and does not sort by value, so Hunger at 49 leads the list.
    EXPECT_EQ(cat.BadState(), CatValue::Health);
    EXPECT_THAT(cat.BadStates(), ElementsAre(CatValue::Hunger, CatValue::Health, CatValue::Energy));
}

TEST_F(CatRules, NeedsCatchUpWithTimeAwayAndKeepThePartOfAnInterval) {
    Joined(Biscuit);
    const auto hungerAfter = [&](std::int64_t away) {
        Quit();
        MoveClock(away);
        Launch();
        return Cats().Item(Biscuit).Value(CatValue::Hunger);
    };
    // Ten and a half intervals cost ten points. The half left over is kept, so another half
    // interval completes the eleventh point.
    EXPECT_EQ(hungerAfter(Interval() * 21 / 2), 90);
    EXPECT_EQ(hungerAfter(Interval() / 2), 89);
    EXPECT_EQ(hungerAfter(-86400), 89) << "a clock set back";
    // The day forward only makes up for the day back. It would empty the need if the earlier time
    // had been taken as a new starting point.
    EXPECT_EQ(hungerAfter(86400), 89) << "and set right again";
    EXPECT_EQ(hungerAfter(86400), 0);
    EXPECT_EQ(Cats().Item(Pepper).Value(CatValue::Hunger), 100) << "it has not joined";
}

TEST_F(CatRules, WhileTheGameRunsNeedsFallAndUpToFourHeapsGather) {
    const CatInfo& cat = Joined(Biscuit);
    Time::SetScale(100);
    MoveClock(2 * Interval());
    // At a hundredfold speed this short wait covers three intervals of game time.
    Wait(static_cast<float>(3 * Interval()) / 100);
    EXPECT_EQ(cat.Value(CatValue::Clean), 98);
    EXPECT_EQ(Cats().CatShit().size(), 4u);
    EXPECT_EQ(InRoom<CatShitItem>().size(), 4u);

    // A copy, because the restart replaces the service's own list.
    const std::vector<ShitInfo> heaps = Cats().CatShit();
    Restart();
    ASSERT_EQ(Cats().CatShit().size(), 4u);
    // Positions are compared with a tolerance since they have been through the saved record.
    EXPECT_NEAR(Cats().CatShit()[3].Position.x, heaps[3].Position.x, 1e-4);

    const int coins = Held(ItemType::Coin);
    Tap("Litter");
    EXPECT_THAT(Held(ItemType::Coin) - coins, testing::AllOf(testing::Ge(5), testing::Le(10)));
    EXPECT_EQ(Cats().CatShit().size(), 3u);
    EXPECT_EQ(InRoom<CatShitItem>().size(), 3u);
}

TEST_F(CatRules, ABonusIsNeutralUntilItsCatJoinsAndIsWrittenWithoutFloatDust) {
    // Levels alone do not count: Pepper is at level 5 here but has not joined. Neutral is 1 for a
    // factor and 0 for an amount that is added.
    RaiseTo(Cats().Item(Pepper), 5);
    EXPECT_EQ(Cats().GetCatBuffValue(CatBuff::DecorateDiscount), 1);
    EXPECT_EQ(Cats().GetCatBuffValue(CatBuff::PassportReward), 0);
    EXPECT_THROW(Cats().GetCatBuffValue(CatBuff::WinExtraCoin), std::out_of_range);

    Joined(Pepper);
    EXPECT_EQ(Cats().GetCatBuffValue(CatBuff::DecorateDiscount), 0.9f);
    // 0.9f is slightly less than 0.9, so a product kept in double ends just below 90 and loses its
    // fraction. In float it rounds to 90.
    EXPECT_EQ(House().FreeToy().Cost(), 90) << "89 in double precision";
    EXPECT_EQ(Cats().Item(Sprinkles).GetBuffFmt(0.15f), "15");

    RaiseTo(Cats().Item(Biscuit), 2);
    // The text names the next level at which the bonus changes, not simply the next level, which
    // would be 3.
    EXPECT_EQ(Cats().Item(Biscuit).BuffDescNext(), "At level 6: +2");
}

TEST_F(CatRules, HouseCatsWanderOnlyBehindThePlayersBackAndTheOthersFollow) {
    const CatInfo &follower = Joined(Biscuit), &resident = Joined(Pepper);
    for (const int room : {Bedroom, Garden}) Room(room).Unlock();
    Cats().CatMove();
    EXPECT_EQ(resident.InRoom(), LivingRoom);

    RoomManager::Ins()->ChangeRoom(Room(Bedroom));
    Room(Kitchen).Unlock();
    std::set<int> visited;
    // The choice of room is random, so many moves are made and the rooms collected in a set. Its
    // sorted order is what ElementsAre relies on. The bedroom is missing because the player is
    // there, and the garden because it belongs to another house.
    for (int i = 0; i < 40; ++i) {
        Cats().CatMove();
        visited.insert(resident.InRoom());
    }
    EXPECT_THAT(visited, ElementsAre(LivingRoom, Kitchen));
    EXPECT_EQ(follower.InRoom(), Bedroom);
}

TEST_F(CatRules, CustardAndNobodyBorrowBiscuitsHead) {
    EXPECT_EQ(Cats().GetRandomCatHeadID(), Biscuit);
    Joined(Custard);
    EXPECT_EQ(Cats().GetRandomCatHeadID(), Biscuit);
}

TEST_F(CatRules, RecordsAreStoredInTheirAgreedShapes) {
    Joined(Pepper).ExpendValue(7);
    while (Cats().CanDrawBox()) Cats().RandomCatDecorate();
    Cats().CatDecorate().front()->SetAtCat(Pepper);
    Restart();

    // The whole text is compared, so renaming or reordering a key fails here before it can make
    // existing saves unreadable.
    EXPECT_EQ(Utils::GetJson("Cat_104").ToString(),
              R"({"IsFirstBedRoomUnlock":true,"Level":1,"Exp":0,"InRoom":102,"InHouse":101,)"
              R"("Hunger":93,"Clean":93,"Health":93,"Energy":93})");
    EXPECT_EQ(Utils::GetJson("CatDecorateInfo")["101"].ToString(), R"({"IsFirstBedRoomUnlock":true,"AtCat":104})");
    EXPECT_TRUE(Cats().DecorateRedPoint);
    EXPECT_EQ(Cats().GetCatDecorate(Pepper).size(), 1u);
}

}  // namespace
}  // namespace home
