// The whole game, with short cuts to any level's start dialog, page and endings.
#pragma once

#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "match3/board/board.h"
#include "match3/dialogs/level_start_dialog.h"
#include "match3/page/game_board.h"
#include "story/home_screen/main_board.h"
#include "support/game_fixture.h"

namespace match3 {

using client::Services;
using Goods = economy::ItemType;

// OpenLevel has to come before the helpers that use Board::Ins(): Count, AwaitTurn, Win,
// RunOutOfMoves and Lose.
class LevelScreenFixture : public support::GameFixture {
protected:
    // The home screen has introduced its features already, and opens none of them in between.
    void SetUp() override {
        // The base set-up comes first, as the flags below are written into the player's service.
        GameFixture::SetUp();
        economy::CommonService& player = *Services::Common;
        for (auto* seen : {&player.IsFirstActivity, &player.IsFirstLucky, &player.IsFirstSaving, &player.IsFirstSpin}) {
            *seen = true;
        }
    }

    static int Stock(Goods type) { return Services::Common->GetItemAmount(type); }
    // ChangeItemAmount takes a difference: with 3 in stock, setting 0 passes -3.
    static void SetStock(Goods type, int amount) { Services::Common->ChangeItemAmount(type, amount - Stock(type)); }
    static int Energy() { return Services::Strength->Strength(); }
    static void DrainEnergy() {
        while (Energy() > 0) Services::Strength->UseStrengthOnce([](bool) {});
    }
    static int Count(bool (*isOfKind)(ItemType)) {
        return static_cast<int>(Board::Ins()->ItemsOfKind(isOfKind).size());
    }

    void OpenStart(int level) {
        story::MainBoard::BackToHome();
        // The level is set before the dialog is shown, and going home first leaves any earlier
        // page.
        Services::Common->Level = level;
        LevelStartDialog::Show();
        Wait(0.5f);
    }
    // Without spending energy.
    void OpenLevel(int level) {
        story::MainBoard::BackToHome();
        Services::Common->Level = level;
        // Showing the page directly passes over the start dialog, whose "Play" is what costs
        // energy.
        GameBoard::Show(LevelLoader(level));
        AwaitTurn();
    }
    void AwaitTurn() {
        // Two frames let a tap just made take effect; without them a board that has not reacted
        // yet could end the wait at once.
        Frames(2);
        ASSERT_TRUE(session.WaitFor([] { return Board::Ins()->CheckCanOperate(); }, 60));
    }

    void Win() {
        // Zeroing the targets is not enough by itself: FindMatches makes the board look at them
        // and end the level. The win dialog is left open, so the caller decides how to leave it.
        std::ranges::fill(Board::Ins()->targetLefts, 0);
        Board::Ins()->FindMatches();
        Until("UI/CelebrateDialog");
        Tap("Celebrate");
        Until("UI/WinDialog");
    }
    void RunOutOfMoves() {
        while (Board::Ins()->moveLeft > 0) Board::Ins()->SpendMove();
        // As in Win, this call makes the board notice the change; the targets stay as they were.
        Board::Ins()->FindMatches();
    }
    // Expects the revival dialog, so it does not fit an attempt that has already been revived.
    void Lose() {
        RunOutOfMoves();
        Until("UI/RevivalDialog");
        Tap("GiveUp");
        Until("UI/LoseDialog");
    }
    bool StartsVideo(std::string_view button) {
        // The tap happens whatever the result. When it returns true the clip is still open and has
        // to be watched to its end, as Watch does.
        Tap(button);
        Wait(0.3f);
        return IsOpen("Desktop/VideoClip");
    }
    void Watch(std::string_view button) {
        ASSERT_TRUE(StartsVideo(button));
        WatchVideo();
    }
};

}  // namespace match3
