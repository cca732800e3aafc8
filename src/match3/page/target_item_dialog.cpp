/*
 * Show hands the target list to an overlay, whose OnUIShowArgs fills the rows and starts a timed
 * routine. That routine puts the board in the popup state, waits a second, launches one icon per
 * target from the row's picture, and closes the dialog before the page takes over.
 */
#include "match3/page/target_item_dialog.h"

#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/board/board.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/page/game_board.h"

namespace match3 {

void TargetItemDialog::Describe(Type<TargetItemDialog>& type) {
    type.Field("uiTarget", &TargetItemDialog::uiTarget);
    type.Handler("OnUIShowArgs", &TargetItemDialog::OnUIShowArgs);
}

void TargetItemDialog::Show(std::vector<LevelTarget> levelTargets) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TargetItemDialog"}, std::move(levelTargets));
}

void TargetItemDialog::OnUIShowArgs(const std::vector<LevelTarget>& levelTargets) {
    uiTarget->Init(levelTargets);
    Start(Announce(static_cast<int>(levelTargets.size())));
}

Routine TargetItemDialog::Announce(int targetCount) {
    Board::Ins()->state = GameState::OpeningPopup;
    GameAudioController::PopupTargetAudio();
    co_await Seconds(1);

    // Row checks its index, so the list may not be longer than the rows that uiTarget has.
    for (int index = 0; index < targetCount; ++index) {
        const Image& picture = *uiTarget->Row(index).targetImage;
        Board::Ins()->GenerateCollectItemByIndex(picture.GetObject()->Position(), picture.sprite, index, false);
    }
    co_await Seconds(0.5f);

    CloseOwnGroup();
    GameBoard::Ins()->CheckShowHelp();
    GameBoard::Ins()->DoCatTween(GameBoard::Down);
}

}  // namespace match3
