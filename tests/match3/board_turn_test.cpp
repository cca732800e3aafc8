// Input, targets, hazards, boosters, hints and the level's end.
#include "economy/inventory/item.h"
#include "match3/board/hint_search.h"
#include "match3/board_fixture.h"
#include "playtest/bot/bot.h"

namespace match3 {
namespace {

using testing::ElementsAre;
using BoardTurn = BoardFixture;

// An item's color counts from 1, so blue is entry 0 of a level's CookieWeight.
constexpr int Blue = 1, Green = 2, Red = 5;

TEST_F(BoardTurn, ADragSwapsTowardsThePointer) {
    // Each drag leans a little to the side, such as 5 across for 20 up, so the longer axis has to
    // decide the direction.
    const std::pair<SwapDirection, Vec2> drags[] = {
        {Top, {5, 20}}, {Right, {20, -5}}, {Bottom, {-5, -20}}, {Left, {-20, 5}}};
    for (const auto& [direction, by] : drags) {
        const Board& board = Lay(". . . / . r . / . . .");
        const Ref<Item> piece = At(1, 1);
        Press(PointAt(1, 1));
        // For the first drag this is a pull of (2, 8), which must leave the board free. The full
        // (5, 20) then starts the swap.
        MovePointer(PointAt(1, 1) + by * 0.4f);
        EXPECT_TRUE(board.CheckCanOperate()) << "too short a drag";
        MovePointer(PointAt(1, 1) + by);
        Release(PointAt(1, 1) + by);
        // The look comes in mid-swap, while the piece is near the other cell. After FinishTurn it
        // would be back and prove nothing.
        RunFor(0.15f);
        EXPECT_LT(glm::distance(piece->Position(), board.GetNode(1, 1)->Neighbor(direction)->Position()), 0.3f);

        FinishTurn();
        EXPECT_EQ(At(1, 1), piece.Get()) << "it made no line, so it slides back";
        EXPECT_EQ(board.moveLeft, 20);
    }
}

TEST_F(BoardTurn, SomeSwapsAreRefused) {
    // The left piece is tried against fences, cages, ice, chocolate and a box, then against a
    // hole, an empty cell and, in the last drawing, no cell at all.
    for (const std::string_view drawing :
         {"r:> .", "r .:<", "r C1", "r B1", "r .:c", "r .:f1", "r:c .", "r #", "r _", "r"}) {
        Lay(drawing);
        EXPECT_FALSE(At(0, 0)->TrySwap(Right)) << drawing;
    }
    // These fences stand on the outer sides of the pair and not between the two cells, so they
    // don't stop the swap.
    Lay("r:< .:>");
    EXPECT_TRUE(At(0, 0)->TrySwap(Right));
}

TEST_F(BoardTurn, ADragEndsWithAnyReleaseOrLock) {
    // Moving the last r one cell left would complete r r r and cost a move, so a drag that wrongly
    // lives on shows up in moveLeft.
    Board& board = Lay("r r . r");
    Press(PointAt(0, 3));
    // The release lands 400 above the piece, far off its cell, and must still end the drag.
    Release(PointAt(0, 3) + Vec2(0, 400));
    MovePointer(PointAt(0, 2));
    EXPECT_TRUE(board.CheckCanOperate());

    Press(PointAt(0, 3));
    // The state changes while the pointer is down. BeginGame frees the board again, but the old
    // press must not be taken up with it.
    board.state = GameState::OpeningPopup;
    MovePointer(PointAt(0, 2));
    board.BeginGame();
    RunFor(0.5f);
    EXPECT_EQ(board.moveLeft, 20);
}

TEST_F(BoardTurn, OnlyTwoQuickTapsOnAFreeSpecialFireIt) {
    const Board& board = Lay("r| g|:c b");
    // Two taps go to the caged special and two to the plain b, and neither pair may fire anything.
    // The last tap is a lone one on the free special.
    for (const int column : {1, 1, 2, 2, 0}) Tap(PointAt(0, column));
    // After 0.6 seconds that lone tap has lapsed, so the next tap counts as a first one and only
    // the tap after it spends a move.
    RunFor(0.6f);
    Tap(PointAt(0, 0));
    EXPECT_EQ(board.moveLeft, 20);
    Tap(PointAt(0, 0));
    EXPECT_EQ(board.moveLeft, 19);
}

TEST_F(BoardTurn, AWidgetKeepsThePointerFromTheBoardButTheRoomBehindDoesNot) {
    // Two taps fire the special and take the moves from 20 to 19. A hit area on the Tip layer
    // catches them, so all 20 are left.
    for (const auto& [layer, moves] : {std::pair("Room", 19), std::pair("Tip", 20)}) {
        const Board& board = Lay("r|");
        Make(fmt::format(R"(<Object size="20"><HitArea layer="{}"/></Object>)", layer));
        Tap(PointAt(0, 0));
        Tap(PointAt(0, 0));
        EXPECT_EQ(board.moveLeft, moves);
    }
}

TEST_F(BoardTurn, EachKindCountsForItsTarget) {
    using enum TargetType;
    struct Case {
        std::string_view row;
        std::vector<LevelTarget> targets;
        std::vector<int> lefts;
    };
    // A piece counts for the first target that still needs it. In the first row three reds go: two
    // bring the first target from 2 to 0 and the third takes the next from 9 to 8. The breaker
    // counts for its own target. In the second row the green rock candy counts although its target
    // names blue. In the last row two waffles lose one layer each, so 9 becomes 7, even though one
    // of them has two layers.
    const Case cases[] = {
        {"r- r g r r", {{Cookie, 2, Red}, {Cookie, 9, Red}, {Cookie, 9, Blue}, {ColumnRowBreaker, 9}}, {0, 8, 9, 8}},
        {"r- g* bx Gr Kg", {{BombBreaker, 9}, {XBreaker, 9}, {Gingerbread, 9}, {RockCandy, 9, Blue}}, {8, 8, 8, 8}},
        {"r- M % C3 g:c", {{Marshmallow, 9}, {Pollution, 9}, {Chocolate, 9}, {Cage, 9}}, {8, 8, 8, 8}},
        {"r-:g g:w2 b:g r:w1", {{Waffle, 9}, {Grass, 9}}, {7, 7}},
    };
    for (const auto& [row, targets, lefts] : cases) {
        const Board& board = Lay(row, targets);
        page->Make({0, 0});
        // Stopping after the first pass catches the moment when the board has counted and the page
        // has not.
        RunFirstPass();
        EXPECT_EQ(board.targetLefts, lefts) << row;
        EXPECT_NE(page->shownTargets, lefts) << "the page counts only when an icon lands";
        FinishTurn();
    }
}

TEST_F(BoardTurn, CollectiblesLeaveAtExitsForAnyUnmetTarget) {
    // The holes above keep new pieces out, so the cells that the collectibles leave stay visibly
    // empty.
    LevelLoader level = DrawLevel("# # # # # # / T3 T2 T1 T1 T2 T2:c");
    // One T1 and three T2 are wanted. The first T1 meets its target, so the second stays although
    // it stands on an exit. One T2 leaves, and 3 becomes 2.
    level.LevelTargets = {{TargetType::Collectible, 1, 1}, {TargetType::Collectible, 3, 2}};
    level.CollectibleCollectColumnMarkers = {0, 2, 3, 5};
    // Cells are numbered row by row, so with six columns 7 is row 1, column 1, where a T2 stands.
    // Column 4 has no exit and keeps its T2, and the cage holds the one in column 5.
    level.CollectibleCollectNodeMarkers = {7};
    const Board& board = Lay(level);
    PassTurn();
    EXPECT_TRUE(LooksLike(Picture(), "# # # # # # / T3 _ _ T1 T2 T2:c"));
    EXPECT_THAT(board.targetLefts, ElementsAre(0, 2));
}

TEST_F(BoardTurn, TheRefillKeepsToItsLimits) {
    LevelLoader level = DrawLevel("_ _ _ _ _ _ _ _");
    level.LevelTargets = {{TargetType::Collectible, 5, 7}, {TargetType::Marshmallow, 5}};
    level.CollectibleGenerateMarkers = {1, 2, 3};
    level.CollectibleMaxOnBoard = 2;
    std::set<int> collectibles, marshmallows;
    for (int i = 0; i < 40; ++i) {
        // The board starts empty, so this call sets off a refill of the whole row.
        Lay(level).FindMatches();
        RunFrames();
        for (const Item* piece : TheBoard().ItemsOfKind(kind::IsCollectible)) {
            EXPECT_EQ(piece->color, 7);
            EXPECT_THAT(level.CollectibleGenerateMarkers, testing::Contains(piece->node->column));
        }
        collectibles.insert(Count(kind::IsCollectible));
        marshmallows.insert(Count(kind::IsMarshmallow));
    }
    // Three columns may bring a collectible but only two may be on the board. Over the 40 refills
    // 0 and 1 must turn up as well, so a refill that always fills up to the limit fails too.
    EXPECT_THAT(collectibles, ElementsAre(0, 1, 2));
    // The set is ordered, so its last entry is the largest number of marshmallows seen at once.
    EXPECT_EQ(*marshmallows.rbegin(), 1);
}

TEST_F(BoardTurn, GingerbreadClimbs) {
    // In column 1 the gingerbread trades places with the T1 above it, and in column 3 with the T2
    // beyond a hole. The chocolate in column 2 and the cage in column 5 keep theirs where they
    // are.
    Lay("Gr . C1 T2 C1 . / . T1 Gg # # . / . Gb . Gr Gg Gb:c", {{TargetType::Gingerbread, 9}});
    PassTurn();
    EXPECT_TRUE(LooksLike(Picture(), "? . C1 Gr C1 . / . Gb Gg # # . / . T1 . T2 ? Gb:c"));
    // Nothing that happens in the climb counts for the target.
    EXPECT_EQ(TheBoard().targetLefts[0], 9);
}

TEST_F(BoardTurn, GingerbreadAppearsWithinThreeTurnsUpToItsLimit) {
    // The chocolate on top stops the newcomer from climbing on, so it is still in the bottom row
    // when the board is compared.
    LevelLoader level = DrawLevel("C1 C1 / . .");
    level.LevelTargets = {{TargetType::Gingerbread, 9}};
    level.UsingGingerbreads = {ItemType::Gingerbread2};
    // The one list serves twice: as the weight of the single kind in use, and as column 1, where
    // it may appear.
    level.GingerbreadWeight = level.GingerbreadMarkers = {1};
    level.MaxGingerbread = 1;
    for (int i = 0; i < 10; ++i) {
        Lay(level);
        for (int turn = 0; turn < 3; ++turn) PassTurn();
        EXPECT_TRUE(LooksLike(Picture(), "C1 C1 / . Gg"));
    }
}

TEST_F(BoardTurn, PestsEatWithoutCountingAndMayLandOnEachOther) {
    // Both pests can jump only to column 1, as g is caged. They eat the breaker there and end up
    // as one pest.
    LevelLoader level = DrawLevel("# # # # / P r| P g:c");
    level.LevelTargets = {{TargetType::ColumnRowBreaker, 1}};
    Lay(level);
    PassTurn();
    EXPECT_TRUE(LooksLike(Picture(), "# # # # / _ P _ g:c"));
    // The target asks for one breaker. Had the eaten one counted, the level would be won and a
    // dialog would be up.
    EXPECT_EQ(page->dialog, Dialog::None);

    level = DrawLevel("# # # # # # / . . . . . .");
    // The drawing has no pest, so the first turn must bring one, and later turns must not add a
    // second.
    level.MaxPest = 1;
    Lay(level);
    for (int turn = 0; turn < 3; ++turn) {
        PassTurn();
        EXPECT_EQ(Count(kind::IsPest), 1);
    }
}

TEST_F(BoardTurn, PollutionSpreadsUnlessSomeWasCleared) {
    // The hole in column 2 parts the row. Firing the breaker clears the pollution on the left, and
    // for that turn the pollution on the right must stay as it is.
    Lay("# # # # # # # / % r| # % . . T1");
    page->Make({1, 1});
    FinishTurn();
    EXPECT_TRUE(LooksLike(Picture(), "# # # # # # # / _ _ # % . . T1"));
    // Two turns fill columns 4 and 5. The third finds only the T1 next to the pollution, and a
    // collectible is not overrun.
    for (int turn = 0; turn < 3; ++turn) PassTurn();
    EXPECT_TRUE(LooksLike(Picture(), "# # # # # # # / _ _ # % % % T1"));
}

TEST_F(BoardTurn, AMagicBoxHandsOutFourCookies) {
    // Holes above keep refills out, and holes in the row keep three cookies from ever standing
    // together. So the green ones can only come from the box and can't clear as a line before they
    // are counted.
    LevelLoader level = DrawLevel("# # # # # # # # # # / r| B3 r # r # r # r r");
    level.BoxUsingCookies = {ItemType::Cookie2};
    Lay(level);
    page->Make({1, 0});
    FinishTurn();
    EXPECT_EQ(At(1, 1)->type, ItemType::MagicBox3);
    EXPECT_EQ(std::ranges::count(TheBoard().GetListItems(), Green, &Item::color), 4);
}

TEST_F(BoardTurn, TheLastMoveCanWinOrLeadToOneRevival) {
    LevelLoader level = DrawLevel("# # # # # # / r| r| # % . .");
    level.Moves = 1;
    level.LevelTargets = {{TargetType::ColumnRowBreaker, 1}};
    Lay(level);
    // The breaker that meets the target is also the last move, and the win must take precedence
    // over having no moves left.
    page->Make({1, 0});
    FinishTurn();
    EXPECT_EQ(page->dialog, Dialog::Celebrate);

    level.LevelTargets[0].TargetAmount = 9;
    Board& board = Lay(level);
    page->Make({1, 0});
    FinishTurn();
    EXPECT_EQ(page->dialog, Dialog::Revival);
    EXPECT_EQ(Count(kind::IsPollution), 1) << "no hazard acts without moves";

    page->Revive();
    FinishTurn();
    EXPECT_EQ(board.moveLeft, 5);
    // The page keeps its own count of moves, so both are set to stay in step.
    board.moveLeft = page->shownMoves = 1;
    page->Make({1, 1});
    FinishTurn();
    // A second end without moves is final, with no further offer to go on.
    EXPECT_EQ(page->dialog, Dialog::Lose);
}

TEST_F(BoardTurn, ExtraMovesInFlightPreventTheLoss) {
    LevelLoader level = DrawLevel("r| +");
    level.Moves = 1;
    Lay(level);
    page->Make({0, 0});
    FinishTurn();
    RunFor(1);
    EXPECT_EQ(page->dialog, Dialog::None);
    // The one move is spent and the piece brings five: 1 - 1 + 5 = 5.
    EXPECT_EQ(TheBoard().moveLeft, 5);
}

TEST_F(BoardTurn, ACascadeOfThreePassesIsPraised) {
    // The three r go first, which brings g g g together, and their going brings b b b together.
    // That makes three passes, and the holes above add nothing by chance.
    Lay("# / b / g / r / r / r / g / g / b / b");
    PassTurn();
    EXPECT_THAT(page->praise, ElementsAre(3));
    PassTurn();
    // The second turn has no cascade, so the list still holds only the first praise.
    EXPECT_EQ(page->praise.size(), 1u);
}

TEST_F(BoardTurn, BoostersStrikeTheTappedPieceForNoMove) {
    const std::pair<BoosterType, std::string_view> cases[] = {
        {BoosterType::SingleBreaker, ". . . . / . _ . T1 / . . . . / . . . ."},
        {BoosterType::BoxBreaker, "_ _ _ . / _ _ _ T1 / _ _ _ . / . . . ."},
        {BoosterType::ColumnBreaker, ". _ . . / . _ . T1 / . _ . . / . _ . ."},
        {BoosterType::RowBreaker, ". . . . / _ _ _ T1 / . . . . / . . . ."},
    };
    for (const auto& [booster, after] : cases) {
        Board& board = Lay(". . . . / . . . T1 / . . . . / . . . .");
        // The booster must stay armed after a tap on the collectible, since the second tap relies
        // on it.
        board.booster = booster;
        Tap(PointAt(1, 3));
        EXPECT_EQ(board.booster, booster) << "a collectible cannot be struck";
        Tap(PointAt(1, 1));
        // The picture is taken before the refill, so the struck cells still show as empty. T1
        // stays even where the row booster passes over it.
        EXPECT_TRUE(LooksLike(RunFirstPass(), after));
        FinishTurn();
        EXPECT_EQ(board.booster, BoosterType::None);
        EXPECT_EQ(board.moveLeft, 20);
    }
}

TEST_F(BoardTurn, StartBoostersLockInputAndTakeOneCookieEach) {
    using enum economy::ItemType;
    const Board& board = Lay(DrawLevel("r r M r"), {{AddMoves}, {Rainbow}, {ClearCross}, {Bomb}});
    EXPECT_FALSE(At(0, 1)->TrySwap(Right));
    RunFor(1.3f);
    EXPECT_TRUE(board.CheckCanOperate());
    // The moves go from 20 to 25, the rainbow and the cross each take a cookie, and the bomb does
    // not get onto this small board.
    EXPECT_THAT(
        (std::array{Count(kind::IsRainbow), Count(kind::IsXBreaker), Count(kind::IsBombBreaker), board.moveLeft}),
        ElementsAre(1, 1, 0, 25));
}

TEST_F(BoardTurn, AHintShowsAfterTwoSecondsAndPrefersSpecials) {
    // The rainbow alone is hinted first. With a fence beside it the two breakers are hinted, and
    // with one of those caged a plain line. In a line the piece to move comes first: in the last
    // drawing cell 4, row 1, column 1, goes up between 0 and 2.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"r r . r g| g- @", {6}},
        {"r r . r g| g- @:<", {5, 4}},
        {"r r . r g| g-:c", {3, 1, 0}},
        {"r . r / . r .", {4, 0, 2}},
    };
    for (const auto& [drawing, cells] : cases) {
        const Board& board = Lay(drawing);
        // The two looks, at 1.9 and 2.1 seconds, close in on the delay from both sides.
        RunFor(1.9f);
        EXPECT_THAT(board.hintItems, testing::IsEmpty());
        RunFor(0.2f);
        std::vector<int> hinted;
        for (const Item* piece : board.hintItems) hinted.push_back(piece->node->OrderOnBoard());
        EXPECT_EQ(hinted, cells) << drawing;
    }
}

// The bot's forecast finds moves by trying them, which checks all thirteen patterns at once.
TEST_F(BoardTurn, AHintExistsExactlyWhenASwapMakesALine) {
    const LevelLoader level = DrawLevel("? ? ? ? / ? ?:c ? ? / ? ? ? ?:f1 / ? ? ? ?");
    RandomSource random;
    std::set<bool> seen;
    for (int i = 0; i < 400; ++i) {
        const Board& board = Lay(level);
        const bool hasMove = !playtest::PossibleMoves(board).empty();
        EXPECT_EQ(!GetHintByColor(board, random).empty(), hasMove) << Picture();
        seen.insert(hasMove);
    }
    // Both kinds of board must have come up, or the comparison above would have tested only one
    // answer.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(BoardTurn, ABoardWithoutAMoveIsRecolouredOrLost) {
    // The bottom row holds what a reshuffle must leave alone. Its breaker does not count as a move
    // that could save the board.
    LevelLoader level =
        DrawLevel(". . . . . . / . . . . . . / . . . . . . / . . . . . . / # # # # # # / M g:c r| C1 Gb T1");
    level.CookieWeight = {1, 1, 0, 1, 1, 0};
    const Board& board = Lay(level);
    RunFor(2.1f);
    EXPECT_EQ(board.state, GameState::NoMatchesRegenerating);
    FinishTurn();
    EXPECT_THAT(Picture(), testing::EndsWith("M g:c r| C1 Gb T1"));
    EXPECT_EQ(board.moveLeft, 20);
    EXPECT_EQ(page->dialog, Dialog::None);

    // Two cells can't hold a line of three whatever their colours, so recolouring is no help and
    // the level is lost.
    Lay(". .");
    RunFor(2.1f);
    FinishTurn();
    EXPECT_EQ(page->dialog, Dialog::Lose);
    EXPECT_EQ(page->tip, "Level_NoMatchCandy");
}

TEST_F(BoardTurn, ARefreshRecoloursOnlyFreeCookies) {
    LevelLoader level = DrawLevel("r r M g:c r| r");
    // Only blue has a weight, so each recoloured cookie is sure to turn up as b.
    level.CookieWeight = {1, 0, 0, 0, 0, 0};
    Lay(level).RefreshBoard();
    FinishTurn();
    EXPECT_TRUE(LooksLike(Picture(), "b b M g:c r| b"));
}

}  // namespace
}  // namespace match3
