/*
 * Holds what the dialogs share on the way into a level: drawing a start booster, refusing an
 * unusable level, and restarting the running one once its energy is paid.
 */
#include "match3/dialogs/level_entry.h"

#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "match3/board/board.h"
#include "match3/page/game_board.h"
#include "story/home_screen/main_board.h"

namespace match3 {

economy::ItemType DrawStartProp() {
    static constexpr std::array Props{economy::ItemType::ClearCross, economy::ItemType::Rainbow,
                                      economy::ItemType::Bomb};
    return Random::Pick(Props);
}

bool CheckPlayable(const LevelLoader& level) {
    if (!level.IsPlayable()) CommonTip::Show(LocalizedUtil::T("Level_Unplayable"));
    return level.IsPlayable();
}

void ReplayLevel(std::vector<StartProp> startItems) {
    // The number comes from the running board, not from the player's progress.
    LevelLoader level(Board::Ins()->levelLoader.Level);
    if (!CheckPlayable(level)) return;
    // The callback refers to this function's locals, so it has to run before UseStrengthOnce
    // returns.
    client::Services::Strength->UseStrengthOnce([&](bool allowed) {
        if (!allowed) return CommonTip::Show(LocalizedUtil::T("UI_REPLAYGAMEDIALOG_ONBTNREPLAYCLICK"));
        story::MainBoard::BackToHome();
        GameBoard::Show(std::move(level), std::move(startItems));
    });
}

}  // namespace match3
