/*
 * Checks what happens between the start dialog and the first turn: which boosters reach the board,
 * what they cost, and when a start is refused or skipped. Most tests open the dialog with
 * OpenStart, tap boosters, videos or "Play", then count pieces on the board and compare stock and
 * energy. The first test instead runs whole sessions from fixed seeds and script lines, since it
 * depends on the exact board that is dealt. Energy is taken on "Play", so tests set it before that
 * tap.
 */
#include "match3/pieces/item.h"
#include "match3/screens/level_screen_fixture.h"
#include "playtest/script.h"

namespace match3 {
namespace {

using LevelStart = LevelScreenFixture;

// Starts that once brought in a colour from outside the level's bag, reached from the home screen as a player would.
TEST(StartingBoard, HoldsOnlyTheLevelsOwnColours) {
    // Level and seed belong together: another seed deals another board and no longer repeats the
    // start in question.
    for (const auto& [level, seed] : {std::pair<int, std::uint64_t>{45, 2}, {96, 1}, {111, 1}}) {
        SCOPED_TRACE(fmt::format("level {}, seed {}", level, seed));
        // The clock of the play scripts.
        playtest::Session session({.seed = seed, .unixMillis = 1'800'000'000'000});
        // The "set" lines come before the loading dialog is awaited, so the game starts with these
        // values. Doubled braces are fmt's escape: level 45 gives {"UnlockLevel":45}.
        const std::string lines[] = {"set PlotIndex 13",
                                     "set LastSignTime 1900000000",
                                     "set LastActivitySignTime 1900000000",
                                     R"(set TaskInfo {"TaskGuide":true})",
                                     fmt::format(R"(set CommonInfo {{"UnlockLevel":{}}})", level),
                                     "until UI/LoadingDialog",
                                     "wait 5",
                                     "tap Level",
                                     "tap Play",
                                     "until UI/TargetItemDialog"};
        for (const std::string& line : lines) playtest::RunLine(session, line);
        const Board& board = *Board::Ins();
        for (const Item* cookie : board.ItemsOfKind(kind::IsCookie))
            EXPECT_THAT(board.levelLoader.UsingColors, testing::Contains(cookie->color));
    }
}

TEST_F(LevelStart, AStartRefusedForEnergyDoesNotDoubleTheBoosters) {
    SetStock(Goods::Rainbow, 3);
    // Without energy the first "Play" is refused after the rainbow has been ticked. The choice
    // must survive the refusal and still count once at the second "Play": one rainbow on the board
    // and stock down from 3 to 2.
    DrainEnergy();
    OpenStart(22);
    Tap("Rainbow");
    Tap("Play");
    Until("UI/StrengthDialog");
    Press(Key::Escape);

    Services::Strength->RecoverStrength(1);
    Tap("Play");
    AwaitTurn();
    EXPECT_EQ(Count(kind::IsRainbow), 1);
    EXPECT_EQ(Stock(Goods::Rainbow), 2);
    EXPECT_EQ(Energy(), 0);
}

TEST_F(LevelStart, AFreeBoosterIsAppliedOnceWhetherTickedOrNot) {
    SetStock(Goods::Rainbow, 1);
    // The rainbow is owned and free at once, and is tapped; the bomb is only free and is not
    // tapped. Both must be placed once, and the free one is used before the stock, which stays at
    // 1.
    Services::Common->AddItemFree(Goods::Rainbow, 600);
    Services::Common->AddItemFree(Goods::Bomb, 600);
    OpenStart(22);
    Tap("Rainbow");
    Tap("Play");
    AwaitTurn();
    EXPECT_EQ(Count(kind::IsRainbow), 1);
    EXPECT_EQ(Count(kind::IsBombBreaker), 1);
    EXPECT_EQ(Stock(Goods::Rainbow), 1);
}

TEST_F(LevelStart, TheSurpriseBoosterCostsNoStockAndReturnsAfterAWin) {
    constexpr std::array Surprises{Goods::ClearCross, Goods::Rainbow, Goods::Bomb};
    for (const Goods type : Surprises) SetStock(type, 2);
    // Level 20 does not offer the video yet; level 22 does.
    OpenStart(20);
    EXPECT_FALSE(playtest::FindControl("SurpriseVideo"));

    OpenStart(22);
    Watch("SurpriseVideo");
    // One surprise booster is allowed per start, so the button must not start a second video.
    EXPECT_FALSE(StartsVideo("SurpriseVideo"));
    Tap("Play");
    AwaitTurn();
    EXPECT_EQ(Count(kind::IsXBreaker) + Count(kind::IsRainbow) + Count(kind::IsBombBreaker), 1);
    for (const Goods type : Surprises) EXPECT_EQ(Stock(type), 2);

    // The win makes the offer available again, which the next start dialog proves by playing the
    // video.
    Win();
    OpenStart(23);
    Watch("SurpriseVideo");
}

TEST_F(LevelStart, EveryMovesVideoGivesABooster) {
    SetStock(Goods::AddMoves, 0);
    OpenStart(6);
    Watch("MovesVideo");
    // Watch fails if no clip opens, so this also checks that the second video needs no pause after
    // the first.
    Watch("MovesVideo");
    EXPECT_EQ(Stock(Goods::AddMoves), 2);
}

TEST_F(LevelStart, AMissingLevelTakesNoEnergy) {
    // The log error is expected, because no configuration exists for level 9999.
    AllowError("Level config not find");
    const int energy = Energy();
    OpenStart(9999);
    Tap("Play");
    Wait(0.3f);
    EXPECT_TRUE(ShowsKey("Level_Unplayable"));
    EXPECT_FALSE(IsOpen("UI/GameBoard"));
    EXPECT_EQ(Energy(), energy);
}

TEST_F(LevelStart, SkippingAHardFormOffersTheNextLevel) {
    OpenStart(30);
    EXPECT_FALSE(playtest::FindControl("Skip"));

    // OpenStart assigns Level directly, and that alone brings no "Skip". SetLevel beforehand makes
    // the button appear when the same level is opened again.
    Services::Common->SetLevel(30);
    OpenStart(30);
    Tap("Skip");
    Tap("Sure");
    Wait(0.6f);
    EXPECT_EQ(Services::Common->Level, 31);
    EXPECT_TRUE(IsOpen("UI/LevelStartDialog"));
    EXPECT_TRUE(Shows("Level 31"));
}

}  // namespace
}  // namespace match3
