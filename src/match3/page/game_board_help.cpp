// Runs a level's tutorial over the page, one step at a time.
#include "engine/assets/template.h"
#include "match3/board/board.h"
#include "match3/page/game_board.h"
#include "match3/tutorial/level_helper.h"

namespace match3 {

void GameBoard::CheckShowHelp() {
    if (!LevelHelper::CheckToHelp(board->levelLoader.Level)) return board->OnTargetDialogClose();
    board->BeginGame();
    // A booster that was armed before the first step would cover the slot which that step asks for.
    HidePropMask();
    isShowHelp = true;
    ShowHelpStep();
}

void GameBoard::ShowHelpStep() {
    HideHelp();
    if (!isShowHelp) return;
    const std::string path = LevelHelper::GetHelpAssetPath(board->levelLoader.Level, ++helpStep);
    if (path.empty()) {
        isShowHelp = false;
        board->SetGameProp();
    } else {
        helpObj = Instantiate(path, GetObject());
    }
}

void GameBoard::HideHelp() {
    if (helpObj) helpObj->DestroyNow();
}

std::optional<SwapDirection> GameBoard::CheckItemLimitMoveInGame(int nodeIndex) const {
    return isShowHelp ? LevelHelper::LockItemMove(board->levelLoader.Level, helpStep, nodeIndex) : std::nullopt;
}

}  // namespace match3
