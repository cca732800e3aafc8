// Random moves on random boards with every kind of piece; FinishTurn checks each turn.
#include "economy/inventory/item.h"
#include "match3/board_fixture.h"
#include "match3/level/level_check.h"
#include "match3/level/level_names.h"
#include "playtest/bot/bot.h"

namespace match3 {
namespace {

// Play lays a random level whenever none is running, and otherwise makes one random step through
// Act and lets the board settle. The choices come from the class's own generator.
class RandomPlay : public BoardFixture {
protected:
    // Range leaves out its upper end, so 0 comes up once in count draws.
    bool OneIn(int count) { return random.Range(0, count) == 0; }

    // Gives 0, meaning nothing, except once in oneIn draws, when it gives 1 to last. With (6, 3)
    // one cell in six gets a value from 1 to 3.
    template <class Kind>
    Kind Sometimes(int oneIn, int last) {
        return Kind(OneIn(oneIn) ? random.Range(1, last + 1) : 0);
    }

    LevelLoader RandomLevel() {
        LevelLoader level = DrawLevel("");
        level.Level = 100;
        // Both sides are 5 to 9 cells long. The fixed markers below rely on the minimum: column 4
        // and cell 17 exist even on a board of 5 by 5.
        level.Row = random.Range(5, 10);
        level.Column = random.Range(5, 10);
        level.Moves = random.Range(3, 25);
        level.CookieWeight = {3, 3, 3, 3, random.Range(1, 4), random.Range(0, 4)};
        for (int i = 0; i < level.Row * level.Column; ++i) {
            level.TileLayerData.push_back(OneIn(12) ? TileType(random.Range(0, 2)) : TileType::DarkTile);
            // The chances are taken in turn: a fifth of the cells draw from all item types, then
            // one in 25 of the rest is a rainbow, then one in 60 of what remains is a box.
            level.ItemLayerData.push_back(OneIn(5)    ? ItemType(random.Range(0, ItemTypeCount))
                                          : OneIn(25) ? ItemType::CookieRainbow
                                          : OneIn(60) ? ItemType::MagicBox3
                                                      : ItemType::CookieRandom);
            level.FloorLayerData.push_back(Sometimes<FloorType>(20, 1));
            level.WaffleLayerData.push_back(Sometimes<WaffleType>(6, 3));
            level.FreezeLayerData.push_back(Sometimes<FreezeType>(20, 3));
            level.CageLayerData.push_back(Sometimes<CageType>(20, 1));
            level.FenceLayerData.push_back(Sometimes<FenceType>(15, 4));
        }
        level.LevelTargets.clear();
        // One to four targets, with kinds numbered 2 to 15. The same kind may come up twice.
        for (int i = random.Range(1, 5); i > 0; --i)
            level.LevelTargets.push_back({TargetType(random.Range(2, 16)), random.Range(1, 12), random.Range(1, 7)});

        level.BoxUsingCookies = {ItemType::Cookie1, ItemType::Cookie2};
        level.UsingGingerbreads = {ItemType::Gingerbread1, ItemType::Gingerbread3};
        level.GingerbreadWeight = {1, 1};
        level.GingerbreadMarkers = level.CollectibleCollectColumnMarkers = {0, 2, 3, 4};
        level.CollectibleCollectNodeMarkers = {17};
        level.MaxGingerbread = level.CollectibleMaxOnBoard = 3;
        level.MaxPest = OneIn(3) ? 3 : 0;
        CheckLevel(level);
        return level;
    }

    void Act() {
        Board& board = TheBoard();
        const std::vector<Move> moves = playtest::PossibleMoves(board);
        const Items pieces = board.GetListItems();
        // The list must not be empty, as there would be no element to return. The branches below
        // check that first.
        const auto pick = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };

        if (OneIn(40)) return board.RefreshBoard();
        if (OneIn(10) && !pieces.empty()) {
            // The strike is called directly and not through a tap, so the booster is armed and
            // disarmed by hand around it.
            board.booster = BoosterType(random.Range(1, 5));
            board.DestroyBoosterItems(*pick(pieces));
            board.booster = BoosterType::None;
        } else if (OneIn(15) && !pieces.empty()) {
            // Any piece in any of the four directions, so many of these swaps may be refused, and
            // that must do no harm.
            pick(pieces)->TrySwap(SwapDirection(random.Range(1, 5)));
        } else if (moves.empty()) {
            page->WaitForReshuffle();
        } else if (!page->UseEnergyBall()) {
            // Now and then a hint is wobbling when the move is made.
            if (OneIn(10)) RunFor(2.2f);
            // The wait may have left the board busy, and then this step ends without a move.
            if (!board.CheckCanOperate()) return;
            const int movesBefore = page->movesMade;
            page->Make(pick(moves));
            page->Settle();
            // A move that the board refuses would leave the count unchanged, and so show that the
            // forecast and the board disagree.
            EXPECT_EQ(page->movesMade, movesBefore + 1) << "the forecast took this for a move";
        }
    }

    void Play(int turns) {
        using enum economy::ItemType;
        // Stops at the first failure, so that the turn in the trace is the one that went wrong.
        for (int turn = 0; turn < turns && !HasFailure(); ++turn) {
            SCOPED_TRACE(turn);
            // There is no page before the first level. A won or lost level is replaced by a new
            // one, while an offered revival is always taken.
            if (!page || page->dialog == Dialog::Celebrate || page->dialog == Dialog::Lose) {
                Lay(RandomLevel(), {{Rainbow}, {Bomb}, {ClearCross}});
                page->Settle();
                PassTurn();
            } else {
                page->dialog == Dialog::Revival ? page->Revive() : Act();
                FinishTurn();
            }
        }
    }

    RandomSource random{7};
};

TEST_F(RandomPlay, EveryTurnComesToRest) {
    Play(400);
}

// For the sanitizers; docs/board.md gives the command.
TEST_F(RandomPlay, DISABLED_TenThousandTurnsComeToRest) {
    Play(10'000);
}

}  // namespace
}  // namespace match3
