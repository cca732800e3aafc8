// What one move clears and leaves behind, and how the gaps close.
#include "match3/board_fixture.h"

namespace match3 {
namespace {

// Runs tables of small boards. A case gives the drawing, the move if there is one, and the board
// expected after the first clearing, before gravity changes it.
class BoardRules : public BoardFixture {
protected:
    struct Case {
        std::string_view name, before;
        // Without one, the lines that are drawn are cleared as in a cascade.
        std::optional<Move> move;
        // Before anything falls.
        std::string_view after;
    };

    // Each case gets a board of its own. The picture of the first pass is compared, then
    // FinishTurn plays the remaining cascades, whose refills are random, and checks only what
    // holds for any resting board.
    void Check(std::initializer_list<Case> cases) {
        for (const auto& [name, before, move, after] : cases) {
            SCOPED_TRACE(name);
            Board& board = Lay(before);
            if (move) {
                page->Make(*move);
            } else {
                // RunFirstPass goes on only while the swap lock is set, and no move has set it
                // here.
                board.lockSwap = true;
                board.FindMatches();
            }
            EXPECT_TRUE(LooksLike(RunFirstPass(), after));
            FinishTurn();
            EXPECT_EQ(page->movesMade, move ? 1 : 0);
        }
    }
};

// In the first case the r in column 3 is dragged left, which makes "r r r ." and clears to "_ _ _
// .". A level four leaves a column breaker and an upright four a row breaker. After a swap the
// special stays where the swap completed the line, even if the other piece did so. In a cascade a
// four leaves it at its first cell, while a level run of six leaves its rainbow at the third.
TEST_F(BoardRules, LinesAndShapesLeaveTheirSpecials) {
    Check({
        {"three", "r r . r", Move{0, 3, Left}, "_ _ _ ."},
        {"four by an upright swap", "r r . r / . . r .", Move{1, 2, Top}, "_ _ r| _ / . . . ."},
        {"four by a sideways swap, of the other piece", "r . / r . / . r / r .", Move{2, 0, Right},
         "_ . / _ . / r- . / _ ."},
        {"five by a swap", ". . r . . / r r . r r", Move{0, 2, Bottom}, ". . . . . / _ _ @ _ _"},
        {"a four is served before a five", ". r g r r / g g r g g", Move{0, 2, Bottom}, ". _ r| _ _ / _ _ @ _ _"},
        {"four in a cascade, level", "r r r r", {}, "r| _ _ _"},
        {"four in a cascade, upright", "r / r / r / r", {}, "r- / _ / _ / _"},
        {"five in a cascade, level", "r r r r r r", {}, "_ _ @ _ _ _"},
        {"five in a cascade, upright", "r / r / r / r / r", {}, "@ / _ / _ / _ / _"},
        {"an L", ". . . / r r r / r . . / r . .", {}, ". . . / r* _ _ / _ . . / _ . ."},
        {"a T", ". . . / r r r / . r . / . r .", {}, ". . . / _ rx _ / . _ . / . _ ."},
        {"a T on the top row", "r r r / . r . / . r .", {}, "_ r* _ / . _ . / . _ ."},
        {"a T on its side", "r . . / r r r / r . .", {}, "_ . . / rx _ _ / _ . ."},
        {"an L whose four comes first", "r r r r / r . . . / r . . .", {}, "r| _ _ _ / _ . . . / _ . . ."},
        {"two lines side by side are no shape", "r r r / g g g", {}, "_ _ _ / _ _ _"},
        {"gingerbread matches by its colour", "r Gr r", {}, "_ _ _"},
        {"no collectible matches", "T12 T12 T12 / b b T1", {}, "T12 T12 T12 / b b T1"},
    });
}

// A line hits the cells beside it as well as its own. In the first case the marshmallow, the
// pollution and the red rock candy go, while green rock candy, gingerbread and the collectible
// stay. C3 and f3 both touch two cleared cells, yet the chocolate loses one layer and the freeze
// two. A cage is used up in place of the piece inside, which is why the breaker survives and why
// the caged r stops the grass.
TEST_F(BoardRules, HitsReachObstaclesAndLayers) {
    Check({
        {"neighbours", "M % Kr / r r r / Kg Gb T1", {}, "_ _ _ / _ _ _ / Kg Gb T1"},
        {"two hits at once take one layer of chocolate", "r r r / r C3 . / r . .", {}, "r* _ _ / _ C2 . / _ . ."},
        {"but two of freeze", "r r r / r g:f3 . / r . .", {}, "r* _ _ / _ g:f1 . / _ . ."},
        {"freeze breaks a line", "r r r:f1 r", {}, "r r r:f1 r"},
        {"a cage takes the hit for its special", "r r|:c r / . . .", {}, "_ r| _ / . . ."},
        {"waffles break under biscuits only", "r:w1 r:w3 r M:w1", {}, "_ _:w2 _ _:w1"},
        {"grass spreads along a line, but not into a cage", "r:g r r:c M", {}, "_:g _:g r M"},
        {"only the third magic box stays", "B1 B2 B3 / r r r", {}, "_ _ B3 / _ _ _"},
        {"and a blast opens the others too", "B1 B2 B3 r- / . . . r / . . . r", {}, "_ _ B3 _ / . . . _ / . . . _"},
        {"which pass no hit on", "M B1 . . / . r r r", {}, "M _ . . / . _ _ _"},
    });
}

// A move without a direction is a double tap on that cell. The column breaker passes holes, a
// fence and the collectible, and takes one layer from whatever has layers: C2 becomes C1 and f2
// becomes f1. In the corner, a bomb's three by three area shrinks to two by two.
TEST_F(BoardRules, SpecialsFireOnADoubleTap) {
    Check({
        {"nothing stops a column", "g / # / T1 / r|:^ / P / C2 / g:c / # / g:f2", Move{3, 0},
         "_ / # / T1 / _ / P / C1 / g / # / g:f1"},
        {"a bomb in a corner", "r* . . / . . . / . . .", Move{0, 0}, "_ _ . / _ _ . / . . ."},
        {"diagonals", ". . . . / . rx . . / . . . . / . . . .", Move{1, 1}, "_ . _ . / . _ . . / _ . _ . / . . . _"},
        {"a chain", "r- . g| / . . . / . . .", Move{0, 0}, "_ _ _ / . . _ / . . _"},
        {"a blast carries grass", "r-:g . T1 g:c", Move{0, 0}, "_:g _:g T1 g"},
    });
}

// The dragged piece lands at row 1, column 2 in most cases, and the other one moves to column 1.
// Two bombs clear three by three around each of these cells, together columns 0 to 3. A line with
// a bomb clears three lines around the line's own new cell: columns 0 to 2 here, but only rows 0
// and 1 at the top edge. When the rainbow meets r*, the far r becomes a bomb and goes off, while
// r* itself stays.
TEST_F(BoardRules, PairsOfSpecialsCombine) {
    Check({
        {"two lines cross where the dragged one lands", ". . . . / . r| g| . / . . . .", Move{1, 1, Right},
         ". . _ . / _ _ _ _ / . . _ ."},
        {"two bombs", ". . . . . / . r* g* . . / . . . . . / . . . . .", Move{1, 1, Right},
         "_ _ _ _ . / _ _ _ _ . / _ _ _ _ . / . . . . ."},
        {"two diagonals", ". . . . . / . rx gx . . / . . . . .", Move{1, 1, Right},
         "_ _ _ _ . / . _ _ . . / _ _ _ _ ."},
        {"a line and a bomb", ". . . . . / . r* g| . . / . . . . . / . . . . .", Move{1, 1, Right},
         "_ _ _ . . / _ _ _ . . / _ _ _ . . / _ _ _ . ."},
        {"a line and a bomb at the edge", "r- g* . / . . . / . . .", Move{0, 0, Right}, "_ _ _ / _ _ _ / . . ."},
        {"a line and a diagonal", ". . . . . / . rx g- . . / . . . . . / . . . . .", Move{1, 1, Right},
         ". _ _ _ . / _ _ _ _ _ / . _ _ _ . / _ . _ . _"},
        {"a bomb and a diagonal", ". . . . . / . rx g* . . / . . . . . / . . . . .", Move{1, 1, Right},
         ". _ _ _ . / . _ _ _ . / . _ _ _ . / _ . . . _"},
        {"a rainbow takes a colour of any kind", "@ b . Gb / . . . . / Kb . T1 b:c", Move{0, 0, Right},
         "_ _ . _ / . . . . / _ . T1 b"},
        {"a rainbow hands on a bomb, but leaves the one it met", "@ r* . . . / . . . . . / . . . . r",
         Move{0, 0, Right}, "r* _ . . . / . . . _ _ / . . . _ _"},
        {"two rainbows", "@ @ . T1 / . g:c P .", Move{0, 0, Right}, "_ _ _ T1 / _ g P _"},
    });
}

TEST_F(BoardRules, GapsCloseByFallsAndSlides) {
    // Numbered collectibles serve as pieces because they never match, so each can be followed to
    // its place. In the slide from the left, C1 cannot fall into the gap below it, so T1 comes
    // down from the left and a new cookie fills its old cell.
    const std::array<std::string_view, 3> cases[] = {
        {"through a pass-through cell", "T1 / T2 / ~ / _ / _", "? / ? / ~ / T1 / T2"},
        {"a hole stops falls and the refill", "T1 / # / T2 / _", "T1 / # / _ / T2"},
        {"so do closed tins, which never fall", "T1 / B1 / _ / B2 / _", "T1 / B1 / _ / B2 / _"},
        {"from the left first", "T1 C1 T2 / T3 _ T4", "? C1 T2 / T3 T1 T4"},
        {"from the right when the left cannot move", "g:c # T2 / T3 _ T4", "g:c # ? / T3 T2 T4"},
        {"on round a corner, with a fall after each slide", "T1 # # / T2 # # / C1 _ # / # # _",
         "? # # / ? # # / C1 T1 # / # # T2"},
    };
    for (const auto& [name, before, after] : cases) {
        SCOPED_TRACE(name);
        Lay(before).lockSwap = true;
        TheBoard().FindMatches();
        RunFirstPass();
        // The picture is taken anew, not from RunFirstPass, whose text shows the gaps still open.
        // Once the falls have begun, the nodes already hold the pieces on their way to them.
        EXPECT_TRUE(LooksLike(Picture(), after));
        FinishTurn();
    }
}

// A gap that pieces fall through is no cell, and shows none of them, as the tray above the board shows none.
TEST_F(BoardRules, AFallingPieceIsSeenOnlyOverTheBoardsCells) {
    Board& board = Lay("T1 / T2 / ~ / ~ / _ / _");
    board.lockSwap = true;
    board.FindMatches();
    float mostSeenOverGap = 0, mostSeenAboveBoard = 0;
    bool crossed = false;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        for (const Item* piece : board.nodesParent->GetAllInChildren<Item>()) {
            // Height in rows, counted down from the top cell: 0 is row 0, -1 is one cell above the
            // board, and 2.5 is the border between the two pass-through cells.
            const float row = (board.GetNode(0, 0)->Position().y - piece->Position().y) / Board::NodeSize();
            const float seen = piece->Picture().color.a;
            if (std::abs(row - 2.5f) < 0.6f) {
                crossed = true;
                mostSeenOverGap = std::max(mostSeenOverGap, seen);
            }
            if (row < -0.9f) mostSeenAboveBoard = std::max(mostSeenAboveBoard, seen);
        }
    }
    // Without this the test would also pass if no piece had come through the gap.
    EXPECT_TRUE(crossed);
    EXPECT_LT(mostSeenOverGap, 0.15f) << "over the middle of the gap";
    EXPECT_LT(mostSeenAboveBoard, 0.15f) << "over the tray";
    EXPECT_TRUE(LooksLike(Picture(), "? / ? / ~ / ~ / T1 / T2"));
    FinishTurn();
}

TEST_F(BoardRules, NothingFallsWhileASweepIsRunning) {
    LevelLoader level = DrawLevel("r- @ . . . / b . b . b / . b . b . / b . b . b");
    // Colour 1 is b, so new cookies are almost surely b while the sweep is taking the b cookies
    // away. The picture must still show every gap open.
    level.CookieWeight = {1'000'000, 1, 1, 1, 1, 1};
    Board& board = Lay(level);
    page->Make({0, 0});
    EXPECT_TRUE(LooksLike(RunFirstPass(), "_ _ _ _ _ / _ . _ . _ / . _ . _ . / _ . _ . _"));
    // Lay took a copy of the level, so the weights are changed on the board's own loader. With b
    // nearly alone, the refills would keep making lines and the turn could go on and on.
    board.levelLoader.CookieWeight = {1, 1, 1, 1, 1, 1};
    FinishTurn();
}

TEST_F(BoardRules, APieceFreedFromFreezeAndThenHitCountsOnce) {
    const Board& board = Lay("r g:f1 . .", {{TargetType::Cookie, 5, 2}});
    const Ref<Item> frozen = At(0, 1);
    // Clearing the r hits its neighbour, which frees the g from its single layer of freeze.
    At(0, 0)->Destroy(false, false);
    RunFrames(4);
    // The piece is hit again in every frame until it is gone. The target still falls by just one,
    // from 5 to 4, and no destruction may be left counted as running.
    while (frozen) {
        frozen->Destroy(false, false);
        RunFrames();
    }
    EXPECT_EQ(board.targetLefts[0], 4);
    EXPECT_EQ(board.destroyingItems, 0);
}

TEST_F(BoardRules, TheStartHasNoLinesButThoseThatCannotBeHelped) {
    LevelLoader level = DrawLevel("? ? ? ? ? ? / ? r r ? ? ? / ? ? ? ? ? ? / ? ? ? ? ? ? / ? ? ? ? ? ?");
    // Only b, g and r are drawn, and r has 5 parts in 7, so lines would be common if the start did
    // not avoid them. Twenty boards make a lucky result unlikely, and the two drawn r must stay as
    // they are.
    level.CookieWeight = {1, 1, 0, 0, 5, 0};
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(Lay(level).GetMatches(), testing::IsEmpty());
        EXPECT_EQ(At(1, 1)->type, ItemType::Cookie5);
    }
    // With r as the only colour a line cannot be avoided. Laying the board must still come to an
    // end and accept it.
    level.UsingColors = {5};
    level.CookieWeight = {0, 0, 0, 0, 1, 0};
    EXPECT_THAT(Lay(level).GetMatches(), testing::Not(testing::IsEmpty()));
}

TEST_F(BoardRules, TheCrustFollowsTheTiles) {
    // Borders are children of the tile's object, and their names are compared in the order they
    // were added.
    const auto borders = [&](int row, int column) {
        std::vector<std::string> names;
        for (const Object* border : TheBoard().GetNode(row, column)->tile->GetObject()->Children())
            names.push_back(border->Name());
        return names;
    };
    Lay(". ~ # / . . .");
    EXPECT_THAT(borders(0, 0), testing::ElementsAre("top_left_corner_right_corner", "left_top_corner_left",
                                                    "right_top_corner_bottom_bevel"));
    EXPECT_THAT(borders(1, 1), testing::ElementsAre("top_left_bevel_top", "bottom_bottom_bottom"));
    // The pass-through cell carries no border of its own.
    EXPECT_THAT(borders(0, 1), testing::IsEmpty());
}

}  // namespace
}  // namespace match3
