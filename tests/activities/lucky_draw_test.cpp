/*
 * Checks the prize board: how it is dealt, how a light chases over its cells to the prize, and
 * when a new board replaces it. A draw is started through the dialog and a video, then followed
 * frame by frame until the dialog closes, and the last lit cell is compared with what was paid and
 * recorded. The tests also move the clock, end the game abruptly and use up the outfits to see
 * that the board keeps its state. The last one reaches the board through the box that fills with
 * playing time.
 */
#include "activities/lucky_draw/draw_item.h"
#include "activities/lucky_draw/lucky_draw_dialog.h"
#include "activities/online_box/online_box_service.h"
#include "activities/online_box/to_lucky_draw.h"
#include "client/core/client.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using namespace economy;
using namespace framework;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class LuckyDraw : public ActivitiesFixture {
protected:
    static LuckyDrawService& Board() { return *Services::LuckyDraw; }

    // Gives places on the dealt board, not the IDs of the prizes that lie there.
    static std::vector<int> BoxCells() {
        std::vector<int> cells;
        for (int cell = 0; cell < LuckyDrawService::CellCount; ++cell) {
            if (Board().DrawList[cell].IsBox()) cells.push_back(cell);
        }
        return cells;
    }

    static auto OutfitsOwned() {
        return std::ranges::count_if(Services::Cat->CatDecorate(), &home::CatDecorateInfo::IsUnlock);
    }
    // Ends only because each outfit drawn leaves fewer to win.
    static void WinAllOutfits() {
        while (Services::Cat->CanDrawBox()) Services::Cat->RandomCatDecorate();
    }

    void StartDraw() {
        LuckyDrawDialog::Show();
        Tap("Draw");
        WatchVideo();
    }

    // Gives the cell that was lit last.
    int FollowLight() {
        // Remains -1 if the dialog was not open at all. Used with DrawList.at(), that throws
        // instead of reading a wrong cell.
        int lit = -1;
        while (LuckyDrawDialog::Ins()) {
            const std::vector<DrawItem*> cells = Widget("Grid")->GetAllInChildren<DrawItem>();
            // If no cell were lit, this would give the number of cells, since find_if then returns
            // the end.
            lit = static_cast<int>(std::ranges::find_if(cells, &DrawItem::IsLit) - cells.begin());
            // Checked in each frame: the light may only pass over cells that were not drawn yet.
            EXPECT_FALSE(Board().IsDrawn(lit));
            Frames(1);
        }
        return lit;
    }
};

TEST_F(LuckyDraw, EveryCellPaysOnceWhereTheLightStops) {
    for (int draw = 0; draw < LuckyDrawService::CellCount; ++draw) {
        // Counted before the draw, so that the outfit it may bring shows as a difference.
        const auto outfits = OutfitsOwned();
        StartDraw();
        const LuckyDrawItem prize = Board().DrawList.at(FollowLight());
        EXPECT_TRUE(draw > 0 || prize.IsBox()) << "the first draw ever wins an outfit";
        // IsBox() adds 1 or 0: a box brings one outfit and no goods, any other cell goods and no
        // outfit.
        EXPECT_EQ(OutfitsOwned(), outfits + prize.IsBox());
        EXPECT_EQ(Gained(), prize.IsBox() ? Goods() : GoodsOf(prize));
        ModMenu::Ins()->Back();
    }
    EXPECT_THAT(Board().OpenCells(), IsEmpty());

    // With all cells drawn, opening the dialog deals a new board, and its day starts now.
    LuckyDrawDialog::Show();
    EXPECT_THAT(Board().DrawDoneList, IsEmpty());
    EXPECT_EQ(Board().NextRefreshTime, Now() + Day);
}

TEST_F(LuckyDraw, BoxesGetRarerAndEndWithTheOutfits) {
    EXPECT_THAT(BoxCells(), ElementsAre(3, 4, 5));
    // Each new deal has one box fewer, 3, 2, 1, and then keeps a single one for as long as there
    // is an outfit to win.
    for (const auto& boxes : {std::vector{3, 4}, std::vector{4}, std::vector{4}}) {
        Board().RefreshItem(true);
        EXPECT_EQ(BoxCells(), boxes);
    }
    WinAllOutfits();
    Board().RefreshItem(true);
    EXPECT_THAT(BoxCells(), IsEmpty());
}

TEST_F(LuckyDraw, ABoxWithNoOutfitLeftPaysCoins) {
    // The board was dealt while outfits were left, so its boxes stay. The first draw ever stops on
    // one of them, and coins have to stand in for the outfit.
    WinAllOutfits();
    StartDraw();
    EXPECT_EQ(TakeReward(), GoodsOf(Item(ItemType::Coin, DrawItem::EmptyBoxCoins)));
}

TEST_F(LuckyDraw, TheDailyDealKeepsItsHourAndABoughtOneMovesIt) {
    const std::int64_t firstDeal = Board().NextRefreshTime;
    SetClock(firstDeal + 3 * Day + 5 * Hour);
    LuckyDrawDialog::Show();
    // Three days and five hours late, the next deal falls on the first whole day after now, at the
    // old hour: firstDeal + 4 days, not now + 1 day.
    EXPECT_EQ(Board().NextRefreshTime, firstDeal + 4 * Day);

    Tap("Deal");
    // The first board counts 1. The missed days together bring one deal and not several, so the
    // count is 2, and a refused purchase leaves it there.
    EXPECT_EQ(Board().DrawRefreshCount, 2) << "without diamonds";
    GiveDiamonds(100);
    Tap("Deal");
    EXPECT_EQ(Gained(), GoodsOf(Item(ItemType::Diamond, -MiscConfig::DrawDiamondCost)));
    // A bought deal, the third, starts a new day from the moment of buying. The second of
    // tolerance is for the clock, which runs on.
    EXPECT_NEAR(Board().NextRefreshTime, Now() + Day, 1);

    MoveClock(Day);
    Wait(1.1f);
    // The dialog was open all the time, so the countdown itself has to deal the fourth board.
    EXPECT_EQ(Board().DrawRefreshCount, 4) << "when the countdown ends";
}

TEST_F(LuckyDraw, NothingDisturbsAChase) {
    // The player can afford a deal, so a refusal can only come from the chase.
    GiveDiamonds(100);
    StartDraw();
    // The daily deal falls due in the middle of the chase and must not swap the board under the
    // light.
    MoveClock(Day);
    Tap("Deal");
    EXPECT_TRUE(ShowsKey("UI_LUCKYDRAWDIALOG_REFRESHITEM"));
    Tap("Draw");
    Tap("Close");
    Press(Key::Escape);
    ASSERT_TRUE(LuckyDrawDialog::Ins());
    const int won = FollowLight();
    EXPECT_THAT(Board().DrawDoneList, ElementsAre(won));
    EXPECT_EQ(Board().DrawRefreshCount, 1);
    // No diamonds were spent, and the first draw wins an outfit, which is not counted as goods.
    EXPECT_EQ(Gained(), Goods());
}

TEST_F(LuckyDraw, TheBoardSurvivesACrashButNotTheLossOfARow) {
    const std::vector<LuckyDrawItem> dealt = Board().DrawList;
    StartDraw();
    const int won = FollowLight();
    Frames(1);
    // A launch without quitting stands for a crash, so the draw must have been saved within the
    // one frame before it.
    Launch();
    EXPECT_EQ(Board().DrawList, dealt);
    EXPECT_THAT(Board().DrawDoneList, ElementsAre(won));

    // No row of the table has this ID. Restart quits in order, so the change gets into the save,
    // and the next start has to deal a whole new board.
    Board().DrawList[2].ID = 999;
    Restart();
    EXPECT_EQ(Board().DrawRefreshCount, 2);
    EXPECT_THAT(Board().DrawDoneList, IsEmpty());
}

TEST_F(LuckyDraw, TimeInTheGameFillsTheBoxThatLeadsThere) {
    const auto limitTo = [](int seconds) {
        client::Client::Ins->Config.UpdateServerConfig(JObject{{"OnlineMaxTime", seconds}});
    };
    Wait(20);
    RestartSigned();
    limitTo(30);
    // 20 of the 30 seconds were played before the restart, so at most 10 are left.
    EXPECT_LE(Services::OnlineBox->SurplusTime(), 10) << "the time carries over";

    ToLuckyDraw::Show();
    Tap("Go");
    Wait(0.3f);
    EXPECT_TRUE(ShowsKey("UI_ONLINEBOX_ONCLICK"));
    EXPECT_FALSE(ShowsKey("OnlineBox_Ready"));
    // More than the 10 seconds that were left; the remaining time must stop at 0 and not go below
    // it.
    Wait(15);
    EXPECT_EQ(Services::OnlineBox->SurplusTime(), 0);
    EXPECT_TRUE(ShowsKey("OnlineBox_Ready"));

    Tap("Go");
    EXPECT_FALSE(IsOpen("UI/ToLuckyDraw"));
    Tap("Draw");
    WatchVideo();
    FollowLight();
    // The draw it led to has used up the box.
    EXPECT_FALSE(Services::OnlineBox->CanReceive());
}

}  // namespace
}  // namespace activities
