/*
 * Checks what the game does with tables that were downloaded to replace the built-in ones. Each
 * test places changed files in the download folder before the first start, then looks at whether
 * they stay there or are moved to the folder for broken ones. A lawful change is used, while a bad
 * one is set aside and the built-in table serves instead. Either way the game has to start, and
 * its shops and mailbox have to open. The second fixture covers files that pass alone but stop the
 * start.
 */
#include "activities/mail/mail_dialog.h"
#include "economy/mall/mall_dialog.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "framework/common/utils.h"
#include "framework/resources/resources.h"
#include "support/download_bundle.h"
#include "support/shopper_fixture.h"

namespace app {
namespace {

using namespace framework;
using economy::ItemType;
using support::BundleOf;
using support::TableBundle;

// The built-in table with one text replaced.
std::string Changed(std::string_view table, std::string_view from, std::string_view to) {
    const std::string builtIn = Utils::GetLocalJson(table).ToString();
    const std::size_t at = builtIn.find(from);
    // If the built-in table no longer has the text, the case would test an unchanged table and
    // prove nothing, so it fails loudly.
    if (at == std::string::npos) throw std::logic_error(fmt::format("{} has no {}", table, from));
    // Only the first match is replaced, so the rest of the table stays as built in.
    return std::string(builtIn).replace(at, from.size(), to);
}

// One download and its expected fate. Files that are not taken must end up in the broken folder.
struct Case {
    std::string name;
    std::string file;                    // In the download folder.
    // The array is set up before the tests run, so a function is kept here and called only in
    // BeforeFirstStart.
    std::function<std::string()> bytes;  // Made once the engine can read the built-in tables.
    bool isTaken;
};

std::string Row(std::string_view table, std::string_view from, std::string_view to) {
    return TableBundle(table, Changed(table, from, to));
}

// Each bad case breaks a single rule in an otherwise untouched table, so a refusal can be traced
// to that rule. Several come in pairs with a lawful twin: a price of 25 is taken, while 0 and -50
// are not.
const Case Cases[] = {
    // What a download may lawfully change.
    {"NoStepCount", "LevelHardData", [] { return Row("LevelHardData", R"(,"StepCount":21)", ""); }, true},
    {"NullStepCount", "LevelHardData", [] { return Row("LevelHardData", R"("StepCount":21)", R"("StepCount":null)"); },
     true},
    {"NoLetters", "MailData", [] { return TableBundle("MailData", "[]"); }, true},
    {"NoGiftPacks", "ShopGiftData", [] { return TableBundle("ShopGiftData", "[]"); }, true},
    {"DearerCoins", "ShopCoinData", [] { return Row("ShopCoinData", R"("CostAmount":20)", R"("CostAmount":25)"); },
     true},
    // What it may not.
    {"ListCutShort", "ShopGiftData", [] { return Row("ShopGiftData", R"("2,1,1")", R"("2,1")"); }, false},
    {"ListTooLong", "MailData", [] { return Row("MailData", R"("Amount":"200")", R"("Amount":"200,5")"); }, false},
    {"ListBroken", "MailData", [] { return Row("MailData", R"("Amount":"200")", R"("Amount":"200,")"); }, false},
    {"TextForANumber", "ShopGamePropData",
     [] { return Row("ShopGamePropData", R"("UnitAmount":200)", R"("UnitAmount":"200")"); }, false},
    {"NegativePrice", "ShopCoinData", [] { return Row("ShopCoinData", R"("CostAmount":20)", R"("CostAmount":-50)"); },
     false},
    {"FreeCoins", "ShopCoinData", [] { return Row("ShopCoinData", R"("CostAmount":20)", R"("CostAmount":0)"); }, false},
    {"BeyondAPack", "ShopCoinData",
     [] { return Row("ShopCoinData", R"("BuyAmount":200)", R"("BuyAmount":2000000000)"); }, false},
    {"NegativePack", "ShopGamePropData",
     [] { return Row("ShopGamePropData", R"("BuyAmount":3)", R"("BuyAmount":-3)"); }, false},
    {"UnknownBooster", "ShopGamePropData",
     [] { return Row("ShopGamePropData", R"("BuyItemId":301)", R"("BuyItemId":99999)"); }, false},
    {"UnknownCareItem", "ShopCatPropData",
     [] { return Row("ShopCatPropData", R"("CostItemId":101)", R"("CostItemId":99999)"); }, false},
    {"UnknownGoods", "OfflineIAP", [] { return Row("OfflineIAP", "[[102,100]]", "[[999,100]]"); }, false},
    {"GoodsAsText", "OfflineIAP", [] { return Row("OfflineIAP", "[[102,100]]", R"([["102","100"]])"); }, false},
    {"GoodsTaken", "OfflineIAP", [] { return Row("OfflineIAP", "[[102,100]]", "[[102,-100]]"); }, false},
    {"GoodsWithoutAmount", "OfflineIAP", [] { return Row("OfflineIAP", "[[102,100]]", "[[102]]"); }, false},
    {"GoodsOfNulls", "OfflineIAP", [] { return Row("OfflineIAP", "[[102,100]]", "[null,[null,null]]"); }, false},
    {"NoProducts", "OfflineIAP", [] { return TableBundle("OfflineIAP", "[1,]"); }, false},
    {"BundleServesAnotherTable", "OfflineIAP",
     [] {
         // The table it is named for is unchanged and would pass. The extra table with a negative
         // price has to get the whole bundle refused, or a price could change through a file named
         // for something else.
         return BundleOf("OfflineIAP", {{"resources/OfflineIAP.txt", Utils::GetLocalJson("OfflineIAP").ToString()},
                                        {"resources/ShopCoinData.txt", Changed("ShopCoinData", "20", "-50")}});
     },
     false},
    {"LevelServesATable", "Levels_!_1",
     [] {
         // The same with a level: its own text is the built-in one, and only the shop table packed
         // beside it is wrong.
         return BundleOf("1", {{"resources/Levels/1.txt", *engine::Assets::ReadText("Levels/1")},
                               {"resources/ShopCoinData.txt", Changed("ShopCoinData", "20", "-50")}});
     },
     false},
};

class DownloadedTablesTest : public support::ShopperFixture, public testing::WithParamInterface<Case> {
protected:
    void BeforeFirstStart() override {
        const Case& test = GetParam();
        // The file must be in place before ReadDownloadDir looks through the folder, and both must
        // happen before the game starts and reads its tables.
        ASSERT_TRUE(engine::WriteFile(Home() / "Update" / test.file, test.bytes()));
        ResManager::Ins().ReadDownloadDir();
        // An error is expected only for files that should be refused. A complaint about a lawful
        // one is not allowed for.
        if (!test.isTaken) AllowError(fmt::format("The download {} ", test.file));
    }
};

TEST_P(DownloadedTablesTest, IsTakenOrSetAsideAndTheShopsChargeWhatTheyShow) {
    const Case& test = GetParam();
    // No download, good or bad, may keep the game from reaching its main screen.
    ASSERT_TRUE(IsOpen("UI/MainBoard"));
    // Every table that the start did not read yet is read now.
    for (const char* table : {"ShopCoinData", "ShopGamePropData", "ShopCatPropData", "ShopGiftData", "OfflineIAP",
                              "MailData", "LevelHardData"}) {
        // Reading a table is what gets its download examined. Without this, a file the start had
        // no use for would still lie unjudged in its folder.
        Utils::GetLocalJson(table);
    }
    (void)UResources::Load<std::string>("Levels/1");
    // The two checks together show that the file was moved and not copied: it is in exactly one of
    // the two places.
    EXPECT_EQ(std::filesystem::exists(Home() / "Update/broken" / test.file), !test.isTaken);
    EXPECT_EQ(std::filesystem::exists(Home() / "Update" / test.file), test.isTaken);

    // Shown and charged prices must agree both for the dearer coins, which are taken, and for the
    // refused prices.
    ExpectTheCoinShopToChargeWhatItShows();

    economy::MallDialog::Show();
    // Must open even when the table of gift packs is empty, and the mail dialog below even without
    // any letters.
    EXPECT_TRUE(IsOpen("UI/MallDialog"));
    activities::MailDialog::Show();
    EXPECT_TRUE(IsOpen("UI/MailDialog"));
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, DownloadedTablesTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace app

namespace app {
namespace {

// Two cats with one bonus keep every rule of a row, but the cats' service cannot start with them.
class DownloadsThatStopTheStartTest : public support::ShopperFixture {
protected:
    void BeforeFirstStart() override {
        ASSERT_TRUE(engine::WriteFile(
            Home() / "Update/CatData",
            Row("CatData", R"("CatId":103,"FixHouse":0,"CatBuff":3)", R"("CatId":103,"FixHouse":0,"CatBuff":0)")));
        // An empty mail table is lawful on its own, as the NoLetters case shows. It is here to see
        // what happens to a good file beside a bad one.
        ASSERT_TRUE(engine::WriteFile(Home() / "Update/MailData", TableBundle("MailData", "[]")));
        ResManager::Ins().ReadDownloadDir();
        // The start is expected to fail once with the downloads and then succeed without them.
        AllowError("could not start with them");
    }
};

TEST_F(DownloadsThatStopTheStartTest, AreAllSetAsideAndThePlayerIsToldInOneLine) {
    ASSERT_TRUE(IsOpen("UI/MainBoard"));
    // The log has to name the actual cause, so that the start is known to have failed on the
    // repeated bonus.
    EXPECT_TRUE(Logged("repeats an id or a bonus"));
    for (const char* file : {"CatData", "MailData"}) {
        // Both files are moved, since the failed start does not tell which of them was to blame.
        EXPECT_TRUE(std::filesystem::exists(Home() / "Update/broken" / file)) << file;
    }
    Wait(1);
    EXPECT_TRUE(ShowsKey("UPDATE_SET_ASIDE"));
    // The downloaded table was empty, so any row at all proves that the built-in one is in use
    // again.
    EXPECT_GT(Utils::GetLocalJson("MailData").Count(), 0);
}

}  // namespace
}  // namespace app
