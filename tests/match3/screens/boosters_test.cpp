// The board together with its page and the player's services.
#include "activities/tasks/task_service.h"
#include "home/cats/cat_service.h"
#include "match3/boosters/energy_ball.h"
#include "match3/pieces/item.h"
#include "match3/screens/level_screen_fixture.h"

namespace match3 {
namespace {

using activities::TaskType;
using BoardAndPlayer = LevelScreenFixture;

// Looks among the tasks whose reward is not yet received. The -1 sets a task that is not listed
// apart from one at 0.
int Progress(TaskType type) {
    for (const activities::TaskInfo& task : Services::Task->TaskInfoNoReceiveList()) {
        if (task.Data.Type == type) return task.Progress;
    }
    return -1;
}

TEST_F(BoardAndPlayer, ASecondArmingReplacesTheFirstAndOnlyThatIsPaidFor) {
    SetStock(Goods::Hammer, 2);
    SetStock(Goods::ClearHorizontal, 2);
    OpenLevel(36);
    const Board& board = *Board::Ins();
    GameBoard::Ins()->ShowPropMask(Goods::Hammer);
    // The second arming comes with no tap in between, so the hammer must be dropped without being
    // charged.
    GameBoard::Ins()->ShowPropMask(Goods::ClearHorizontal);
    Wait(0.5f);
    // The row is noted before the tap, since the check below needs the very pieces that stood
    // there.
    const Items row = board.RowItems(3);
    session.Tap(playtest::WorldToDesign(row[0]->Position()));
    AwaitTurn();

    // A reference to a piece reads as null once the piece is gone, so this holds only if the whole
    // row was cleared.
    EXPECT_TRUE(std::ranges::none_of(row, &Ref<Item>::Get));
    EXPECT_THAT(playtest::OpenScreens(), testing::ElementsAre("UI/GameBoard"));
    EXPECT_FALSE(board.boardMask->IsActive());
    EXPECT_EQ(Stock(Goods::Hammer), 2);
    EXPECT_EQ(Stock(Goods::ClearHorizontal), 1);
    EXPECT_EQ(Progress(TaskType::UseProp), 1);
}

TEST_F(BoardAndPlayer, ClearedCookiesFeedTheTaskOfTheirColour) {
    OpenLevel(36);
    const Items pieces = Board::Ins()->GetListItems();
    auto piece = pieces.begin();
    // Colour n is cleared n times, 21 pieces in all. Because each colour has its own number, a
    // count that went to the wrong task would show. Colour 3 has no task here.
    for (int color = 1; color <= ColorCount; ++color) {
        for (int i = 0; i < color; ++i)
            (*piece++)->node->ChangeNodeItemToTargetType(kind::Cookie(color))->Destroy(false, false);
    }
    Wait(0.3f);
    using enum TaskType;
    EXPECT_THAT((std::array{Progress(ClearBlueItem), Progress(ClearGreenItem), Progress(ClearPurpleItem),
                            Progress(ClearRedItem), Progress(ClearYellowItem)}),
                testing::ElementsAre(1, 2, 4, 5, 6));
}

TEST_F(BoardAndPlayer, TheEnergyBallFiresOnlyWhenFullAndForNoMove) {
    OpenLevel(36);
    const Board& board = *Board::Ins();
    // Starts at 1 and so stops one unit short of full, where a tap must do nothing.
    for (int i = 1; i < EnergyBall::FullEnergyTarget; ++i) GameBoard::Ins()->AddEnergyToBall();
    Tap("EnergyBall");
    EXPECT_FALSE(board.lockSwap);

    // This one piece supplies the missing unit.
    board.GetNode(3, 3)->item->Destroy(false, false);
    Wait(0.3f);
    Tap("EnergyBall");
    EXPECT_TRUE(board.lockSwap);
    AwaitTurn();
    EXPECT_EQ(board.moveLeft, board.levelLoader.Moves);
}

TEST_F(BoardAndPlayer, AHardFormHasItsOwnMovesAndTheCatAddsToThem) {
    // The loop below raises the cat until its buff is at least 1. A smaller one would be truncated
    // to 0, and the sum would hold even if the cat were ignored.
    home::CatInfo& cat = Services::Cat->Item(102);
    cat.Unlock();
    while (cat.BuffValue() < 1) cat.AddExp(cat.TargetExp());
    Services::Common->SetLevel(30);
    EXPECT_EQ(LevelLoader(30).Moves, Services::Common->GetHardLevel(30)->StepCount + Truncate(cat.BuffValue()));
}

}  // namespace
}  // namespace match3
