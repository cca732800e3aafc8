/*
 * Checks the player's stock, free-use times, level progress and VIP state, along with the tables
 * and saved record behind them. Changes go through the shared inventory service, and listeners,
 * payments or a restart show their effect. The last tests feed item lists and the balance table
 * with broken data, which must be refused with an exception.
 */
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "support/game_fixture.h"

namespace economy {
namespace {

using namespace framework;
using client::Services;
using enum ItemType;

class InventoryTest : public support::GameFixture {
protected:
    static CommonService& Common() { return *Services::Common; }

    // Returns what the callback was told. The callback has to run before ConsumeItem returns,
    // otherwise the result stays false.
    static bool Pay(ItemType type, int amount) {
        bool paid = false;
        Common().ConsumeItem(type, amount, [&](bool enough) { paid = enough; });
        return paid;
    }
};

TEST_F(InventoryTest, CountsStayInRangeAndPaymentsAreAllOrNothing) {
    std::vector<int> seen;
    Common().AddItemChange(Coin, Unowned(), [&] { seen.push_back(Common().GetItemAmount(Coin)); });
    constexpr int Most = std::numeric_limits<int>::max();
    // The counts run 120, then 120 - 500 held at 0, then the largest int. Adding that again would
    // overflow, so it stays put, yet the listener is still told.
    for (const int change : {120, -500, Most, Most}) Common().ChangeItemAmount(Coin, change);
    EXPECT_THAT(seen, testing::ElementsAre(120, 0, Most, Most));

    Item(Diamond, 49).GetThis();
    // A payment one diamond too high must take nothing, which the next payment of all 49 proves.
    EXPECT_FALSE(Pay(Diamond, 50));
    Wait(0.5f);
    EXPECT_TRUE(Shows("Not enough Diamonds!"));
    EXPECT_TRUE(Pay(Diamond, 49));
    EXPECT_EQ(Common().GetItemAmount(Diamond), 0);
}

TEST_F(InventoryTest, FreeUseStacksAndSparesOnlyWhatIsHeld) {
    // Without free use the answer is -1, not 0.
    EXPECT_EQ(Common().ItemInFree(Hammer), -1);
    Common().AddItemFree(Hammer, 3600);
    Common().AddItemFree(Hammer, 3600);
    EXPECT_EQ(Common().ItemInFree(Hammer), 7200);

    // Free time doesn't stand in for a hammer: with none held, the payment fails. With two held it
    // succeeds and leaves both.
    EXPECT_FALSE(Pay(Hammer, 1));
    Item(Hammer, 2).GetThis();
    EXPECT_TRUE(Pay(Hammer, 1));
    EXPECT_EQ(Common().GetItemAmount(Hammer), 2);

    // Exactly when the 7200 seconds are over, a payment costs a hammer again.
    MoveClock(7200);
    EXPECT_TRUE(Pay(Hammer, 1));
    EXPECT_EQ(Common().GetItemAmount(Hammer), 1);
}

TEST_F(InventoryTest, AHardLevelIsWonTwiceOrSkipped) {
    const JToken table = Utils::GetLocalJson("LevelHardData");
    const int first = table[0]["Level"].AsInt(), second = table[1]["Level"].AsInt();

    Common().Level = first;
    // A skip before the first win doesn't mark the level as hard. The first win marks it and
    // leaves Level where it is, and the second moves on to the next level.
    Common().SkipHardLevel(first);
    EXPECT_FALSE(Common().IsHardLevel(first));
    Common().SetLevel(first);
    EXPECT_EQ(Common().Level, first);
    EXPECT_TRUE(Common().IsHardLevel(first));
    Common().SetLevel(first);
    EXPECT_EQ(Common().Level, first + 1);

    Common().SetLevel(second);
    // After one win, a skip does the work of the second win and removes the mark.
    Common().SkipHardLevel(second);
    EXPECT_EQ(Common().Level, second + 1);
    EXPECT_FALSE(Common().IsHardLevel(second));
}

TEST_F(InventoryTest, TheRecordKeepsItsShapeAndComesBack) {
    const int hard = Utils::GetLocalJson("LevelHardData")[0]["Level"].AsInt();
    Common().SetLevel(2);
    // Winning level 2 put Level at 3. This first win of a hard level only marks it, so 3 is what
    // must come back.
    Common().SetLevel(hard);
    Common().CatTrain = true;
    Item(Prop_Bomb, 3).GetThis();
    Common().AddItemFree(Rainbow, 600);
    // Taken before the restart, so the saved LeaveTime can't be earlier. Free use is stored as its
    // end time, here this moment plus 600.
    const std::int64_t left = TimeUtil::Timestamp();
    Restart();

    EXPECT_EQ(Common().Level, 3);
    EXPECT_TRUE(Common().IsHardLevel(hard) && Common().CatTrain);
    EXPECT_EQ(Common().GetItemAmount(Prop_Bomb), 3);
    EXPECT_NEAR(Common().ItemInFree(Rainbow), 600, 10);
    const JToken record = Utils::GetJson("CommonInfo");
    EXPECT_EQ(record["Prop_Bomb"].AsInt(), 3);
    EXPECT_EQ(record["Rainbow_f"].AsLong(), left + 600);
    EXPECT_GE(record["LeaveTime"].AsLong(), left);
    // A kind that never had free use gets no entry in the record.
    EXPECT_TRUE(record["Hammer_f"].IsNone());
}

TEST_F(InventoryTest, VipGrantsItsGoodsAndGivesTheMaximumBack) {
    Common().EnableVip();
    Wait(2);
    EXPECT_TRUE(Common().IsVip);
    EXPECT_EQ(Common().GetItemAmount(Diamond), 100);
    EXPECT_EQ(Services::Strength->MaxStrength(), 10);
    EXPECT_TRUE(Services::Strength->InFree());

    // The raised maximum goes back, but ads stay removed.
    Common().DisableVip();
    EXPECT_EQ(Services::Strength->MaxStrength(), MiscConfig::MaxStrength);
    EXPECT_TRUE(Services::Ad->IsRemoveAdsEnable());
}

TEST_F(InventoryTest, EveryKindHasAPictureAndTextsAndEveryUsableOneAPrice) {
    // Walks the whole enum, so a newly added kind is checked without a change here.
    for (const auto& [name, type] : EnumNames(ItemType{})) {
        const Item item(type, 1);
        const int number = static_cast<int>(type);
        EXPECT_TRUE(Utils::GetItemObj(number)) << name;
        EXPECT_THAT(item.Name() + item.Desc(), testing::Not(testing::HasSubstr("Item_")));
        // The comparison relies on the order of the enum: kinds from CatFood to Refresh have price
        // data and the others must have none.
        EXPECT_EQ(Common().GetPropData(type) != nullptr, type >= CatFood && type <= Refresh) << name;
    }
}

TEST_F(InventoryTest, AListOfItemsPairsEachKindWithItsAmount) {
    const JObject row{{"Kinds", "101,102"}, {"Amounts", "5,7"}, {"OneAmount", "5"}};
    EXPECT_THAT(Item::ListOf(row["Kinds"], row["Amounts"]), testing::ElementsAre(Item(Coin, 5), Item(Diamond, 7)));
    // Two kinds with one amount must throw, not lose the second kind.
    EXPECT_THROW(Item::ListOf(row["Kinds"], row["OneAmount"]), std::out_of_range);
}

TEST_F(InventoryTest, AFaultyBalanceTableIsRefused) {
    // The faults are a missing row, a duplicate row, text in place of a number, and a list of
    // three numbers for RevivalExtraItem.
    const std::function<void(JArray&)> faults[] = {
        [](JArray& rows) { rows.RemoveAt(0); },
        [](JArray& rows) { rows.Add(rows[0].Copy()); },
        [](JArray& rows) { rows[0].Set("Value", "five"); },
        [](JArray& rows) {
            // The loop variable refers to the row inside the array, so setting its value changes
            // the table.
            for (JToken row : rows) {
                if (row["Key"].AsString() == "RevivalExtraItem") row.Set("Value", "308,1,307");
            }
        },
    };
    for (const auto& spoil : faults) {
        // Each fault gets its own copy, otherwise the faults would pile up and a later one could
        // pass because of an earlier one.
        JArray rows = Utils::GetLocalJson("MiscConfig").AsArray().Copy();
        spoil(rows);
        EXPECT_THROW(MiscConfig::Read(rows), std::runtime_error);
    }
}

}  // namespace
}  // namespace economy
