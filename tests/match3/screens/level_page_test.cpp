/*
 * Checks the level page while a level is in play: its treats, praise, coin pot, booster slots,
 * pausing and the dialog that sells boosters. The tests either call the page directly, where only
 * its display matters, or tap its controls and compare stock, energy and open screens before and
 * after. Many results depend on time, so the waits and clock moves between the steps are part of
 * what is tested. The selling dialog is also opened on its own, without a level.
 */
#include "client/core/client.h"
#include "economy/inventory/misc_config.h"
#include "economy/pot/saving_pot_service.h"
#include "match3/dialogs/buy_prop_dialog.h"
#include "match3/screens/level_screen_fixture.h"

namespace match3 {
namespace {

using LevelPage = LevelScreenFixture;
using economy::MiscConfig;

TEST_F(LevelPage, TreatsGoAsTheMovesDo) {
    OpenLevel(6);
    GameBoard& page = *GameBoard::Ins();
    page.SetAddMoves(20);
    // The pairs sit on both sides of the edges: from 20 moves, 15 still shows three treats and 14
    // two, 10 two and 9 one, 1 one and 0 none. The moves are only ever counted down, so the list
    // must stay in falling order.
    for (const auto& [moves, treats] : {std::pair(15, 3), {14, 2}, {10, 2}, {9, 1}, {1, 1}, {0, 0}}) {
        while (page.Moves() > moves) page.DecreaseMoves(false);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(page.GetObject()->Find(fmt::format("Treat{}", n))->IsActive(), n <= treats) << moves;
        }
    }
    // A decrease at zero must leave the count at zero, not take it to -1.
    page.DecreaseMoves(false);
    EXPECT_EQ(page.Moves(), 0);
}

TEST_F(LevelPage, PraiseDoesNotPileUp) {
    OpenLevel(6);
    GameBoard::Ins()->ShowInspiringText(3);
    // This second praise comes while the first is still due, so it is dropped: 3 gives "Great!"
    // and the 5 behind it must not show "Excellent!".
    GameBoard::Ins()->ShowInspiringText(5);
    Wait(0.6f);
    EXPECT_TRUE(Shows("Great!"));
    EXPECT_FALSE(Shows("Excellent!"));

    // By now the first praise has run its course, so the next one, 4, is accepted.
    Wait(1);
    GameBoard::Ins()->ShowInspiringText(4);
    Wait(0.6f);
    EXPECT_FALSE(Shows("Great!"));
    EXPECT_TRUE(Shows("Amazing!"));
}

TEST_F(LevelPage, ThePotTakesFiveCoinsAtMostOnceItIsUnlocked) {
    // At level 28 the pot takes nothing. At level 31 the 8 passed in is capped at 5, so the
    // savings grow by 5 times CombineReward.
    for (const auto& [level, coins] : {std::pair(28, 0), std::pair(31, 5)}) {
        OpenLevel(level);
        const int before = Services::SavingPot->SavedMoney;
        GameBoard::Ins()->CombineReward({}, 8);
        story::MainBoard::BackToHome();
        Wait(1.2f);
        EXPECT_EQ(Services::SavingPot->SavedMoney - before, coins * MiscConfig::CombineReward);
    }
}

TEST_F(LevelPage, ASlotExplainsItsLockOrSellsWhatIsMissing) {
    // At level 16 the mallet is unlocked, so with no hammers in stock its tap must open the sale,
    // while the rolling pin is still locked.
    SetStock(Goods::Hammer, 0);
    OpenLevel(16);
    Tap("RollingPin");
    Wait(0.3f);
    EXPECT_TRUE(Shows("Unlocks at level 25"));
    Tap("Mallet");
    EXPECT_TRUE(IsOpen("UI/BuyPropDialog"));
}

TEST_F(LevelPage, TwoQuickTapsSpendOneShuffle) {
    SetStock(Goods::Refresh, 3);
    OpenLevel(33);
    Tap("Shuffle");
    // No wait stands between the taps, so this one arrives during the first shuffle and must cost
    // nothing: 3 becomes 2. The later tap, made once the board is ready again, takes it to 1.
    Tap("Shuffle");
    AwaitTurn();
    EXPECT_EQ(Stock(Goods::Refresh), 2);
    Tap("Shuffle");
    EXPECT_EQ(Stock(Goods::Refresh), 1);
}

TEST_F(LevelPage, MinimisingPausesUnlessADialogIsOpenAndARestartCostsEnergy) {
    OpenStart(6);
    Tap("Play");
    Until("UI/TargetItemDialog");
    // The target dialog is open during this pause, so no pause dialog may be added. The same pair
    // of calls further down, with only the page showing, must bring the dialog that has "Replay".
    session.SetPaused(true);
    session.SetPaused(false);
    AwaitTurn();
    EXPECT_FALSE(IsOpen("UI/PauseDialog"));

    const int energy = Energy();
    // The reference tests false once its board is gone, which proves that the restart replaced the
    // board.
    const Ref<Board> first = Board::Ins();
    session.SetPaused(true);
    session.SetPaused(false);
    Tap("Replay");
    Until("UI/ReplayGameDialog");
    Tap("Replay");
    AwaitTurn();
    EXPECT_FALSE(first);
    EXPECT_EQ(Energy(), energy - 1);
    EXPECT_THAT(playtest::OpenScreens(), testing::Contains("UI/GameBoard").Times(1));
}

TEST_F(LevelPage, ThePausesCoinVideoCoolsDownAndRunsOut) {
    SetStock(Goods::Coin, 0);
    OpenLevel(6);
    Tap("Pause");
    Watch("CoinVideo");
    EXPECT_TRUE(Shows("1 / 5"));
    EXPECT_FALSE(StartsVideo("CoinVideo"));

    Tap("Resume");
    // The clock stops 5 seconds short of the 300 that the cooldown lasts, so the video is refused
    // until the wait below.
    MoveClock(295);
    Tap("Pause");
    EXPECT_FALSE(StartsVideo("CoinVideo"));
    Wait(5);
    Watch("CoinVideo");

    Tap("Resume");
    // The full cooldown has passed, so this refusal comes from the number of videos used and not
    // from the time.
    MoveClock(300);
    Tap("Pause");
    EXPECT_FALSE(StartsVideo("CoinVideo"));
    EXPECT_TRUE(ShowsKey("Pause_NoVideosLeft"));
    EXPECT_EQ(Stock(Goods::Coin), 2 * MiscConfig::AdToCoin);
}

TEST_F(LevelPage, APackCanTakeTheLastCoinAndNothingIsSoldOnCredit) {
    const economy::ShopPropData& row = *Services::Common->GetPropData(Goods::Hammer);
    const economy::Item price = row.GetFullPrice();
    SetStock(Goods::Hammer, 0);
    // The purse holds exactly the full price. The pack must be sold down to 0, and the tap on
    // "BuyOne" that follows must lead to the shop without adding a hammer.
    SetStock(price.Type, price.Amount);
    BuyPropDialog::Show(Goods::Hammer);
    Tap("BuyPack");
    EXPECT_EQ(Stock(price.Type), 0);
    Tap("BuyOne");
    EXPECT_EQ(Stock(Goods::Hammer), row.BuyItem.Amount);
    EXPECT_TRUE(IsOpen("UI/ShopDialog"));
}

TEST_F(LevelPage, AClosedOfferComesBackOnceAsAVideo) {
    client::Client::Ins->Config.UpdateServerConfig(JObject{{"PropByAd", 1.0f}});
    SetStock(Goods::Hammer, 0);
    // In both rounds the first "Close" swaps the offer for a video instead of shutting the dialog.
    // The first round then closes that too and gets nothing; the second watches it and gets one
    // hammer.
    for (const bool watch : {false, true}) {
        BuyPropDialog::Show(Goods::Hammer);
        Tap("Close");
        Wait(0.5f);
        EXPECT_FALSE(playtest::FindControl("BuyOne"));
        watch ? Watch("Video") : Tap("Close");
        EXPECT_FALSE(IsOpen("UI/BuyPropDialog"));
        EXPECT_EQ(Stock(Goods::Hammer), watch ? 1 : 0);
    }
}

}  // namespace
}  // namespace match3
