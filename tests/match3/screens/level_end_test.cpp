/*
 * Drives a level to its win or its loss through the game's screens and checks what the player is
 * paid, offered and left with. A test opens a level with the fixture's short cuts, forces the
 * ending by clearing the targets or spending the moves, then taps controls by name and reads the
 * balances from the services. Stock and energy are shared by a whole test, so a test that expects
 * an exact sum sets it first.
 */
#include "activities/today/today_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/mall/mall_service.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/page/ui_target.h"
#include "match3/screens/level_screen_fixture.h"

namespace match3 {
namespace {

class LevelEnd : public LevelScreenFixture {
protected:
    using Purse = std::array<int, 3>;

    // The order is move points, coins, diamonds, so Purse{1, 100, 10} means 1 move point, 100
    // coins and 10 diamonds.
    static Purse Takings() { return {Stock(Goods::MovePoint), Stock(Goods::Coin), Stock(Goods::Diamond)}; }
    static void EmptyPurse() {
        for (const Goods type : {Goods::MovePoint, Goods::Coin, Goods::Diamond}) SetStock(type, 0);
    }
};

TEST_F(LevelEnd, AWinPaysAtOnceAndItsVideoTriplesItOnce) {
    EmptyPurse();
    // OpenLevel spends no energy, so from zero the 1 read after the win is what the win gave.
    DrainEnergy();
    OpenLevel(10);
    Win();
    EXPECT_EQ(Takings(), (Purse{1, 100, 10}));
    EXPECT_EQ(Energy(), 1);

    Watch("Double");
    EXPECT_FALSE(StartsVideo("Double"));
    Tap("Continue");
    // The video adds twice the first payment, 100 to 300 and 10 to 30, but leaves the move point
    // at 1.
    EXPECT_EQ(Takings(), (Purse{1, 300, 30}));
    EXPECT_EQ(Services::Common->Level, 11);
    EXPECT_FALSE(Board::Ins());
}

TEST_F(LevelEnd, OnlyTheSecondWinOfAHardLevelPaysDouble) {
    // The first win of level 30 pays the plain sum and leaves Level at 30; the second pays 200 and
    // 20 and moves on to 31. Emptying the purse before both keeps the two payments apart.
    for (const auto& [takings, level] : {std::pair(Purse{1, 100, 10}, 30), std::pair(Purse{1, 200, 20}, 31)}) {
        EmptyPurse();
        OpenLevel(30);
        Win();
        EXPECT_EQ(Takings(), takings);
        EXPECT_EQ(Services::Common->Level, level);
    }
}

TEST_F(LevelEnd, TheRevivalShowsWhatIsMissingAndComesOnce) {
    OpenLevel(10);
    // The first target is met and the second still lacks 77, so the dialog may list one entry
    // only.
    Board::Ins()->targetLefts = {0, 77};
    RunOutOfMoves();
    Until("UI/RevivalDialog");
    Press(Key::Escape);
    // Escape must have left the dialog open, or the last object of the group would be another
    // screen.
    const Object& dialog = *ModMenu::Ins()->CurrentGroup().Objects().back();
    EXPECT_THAT(dialog.GetAllInChildren<TargetItemDetail>(),
                testing::ElementsAre(testing::Field(&TargetItemDetail::targetCount, 77)));

    Watch("Revive");
    AwaitTurn();
    EXPECT_EQ(GameBoard::Ins()->Moves(), 5);

    // This attempt has used its revival, so running out again leads straight to the lose dialog.
    RunOutOfMoves();
    Until("UI/LoseDialog");
    Press(Key::Escape);
    EXPECT_TRUE(IsOpen("UI/LoseDialog"));
}

TEST_F(LevelEnd, TheRevivalPackIsSoldWithoutReviving) {
    OpenLevel(28);
    // Exactly the price is in hand, so a balance of 0 afterwards proves what was charged.
    SetStock(Goods::Diamond, economy::MiscConfig::RevivalExtraCost);
    const economy::Item first = economy::MiscConfig::RevivalExtraItem[0];
    SetStock(first.Type, 0);
    RunOutOfMoves();
    Until("UI/RevivalDialog");
    Tap("BuyPack");
    EXPECT_EQ(Stock(Goods::Diamond), 0);
    EXPECT_EQ(Stock(first.Type), first.Amount);
    EXPECT_TRUE(IsOpen("UI/RevivalDialog"));
    EXPECT_EQ(Board::Ins()->moveLeft, 0);
}

TEST_F(LevelEnd, LosingTwiceRunningBringsOneOfferOfHelp) {
    OpenLevel(10);
    // The offers expected after the first, second and third loss: the second brings one and the
    // third adds none.
    for (const int offers : {0, 1, 1}) {
        Lose();
        EXPECT_EQ(std::ranges::count(Services::Today->todayGift, economy::MallGiftType::Help), offers);
        Tap("Replay");
        AwaitTurn();
    }
}

TEST_F(LevelEnd, AReplayWithoutEnergyKeepsTheDialogAndTheVideosBooster) {
    OpenLevel(23);
    DrainEnergy();
    Lose();
    Watch("SurpriseVideo");
    EXPECT_TRUE(IsOpen("UI/LoseDialog"));

    Services::Strength->RecoverStrength(1);
    Tap("Replay");
    AwaitTurn();
    // The video does not fix the booster's kind here, so the three counts are summed.
    EXPECT_EQ(Count(kind::IsXBreaker) + Count(kind::IsRainbow) + Count(kind::IsBombBreaker), 1);
}

}  // namespace
}  // namespace match3
