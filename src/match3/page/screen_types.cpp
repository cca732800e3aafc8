/*
 * Enters component classes under string names in the shared type registry, through one function
 * that has to run before anything looks one of them up by name. No call uses the result of
 * another; they are grouped as dialogs, page and tutorials.
 */
#include "match3/page/screen_types.h"

#include "engine/assets/type.h"
#include "match3/dialogs/buy_prop_dialog.h"
#include "match3/dialogs/celebrate_dialog.h"
#include "match3/dialogs/level_start_dialog.h"
#include "match3/dialogs/lose_dialog.h"
#include "match3/dialogs/move_point_tip.h"
#include "match3/dialogs/pause_dialog.h"
#include "match3/dialogs/quit_game_dialog.h"
#include "match3/dialogs/replay_game_dialog.h"
#include "match3/dialogs/revival_dialog.h"
#include "match3/dialogs/skip_level_dialog.h"
#include "match3/dialogs/win_dialog.h"
#include "match3/page/game_board.h"
#include "match3/page/item_display.h"
#include "match3/page/prop_hint.h"
#include "match3/page/refresh_btn.h"
#include "match3/page/target_item_dialog.h"
#include "match3/page/ui_target.h"
#include "match3/tutorial/help_shade.h"
#include "match3/tutorial/level_step.h"

namespace match3 {

// A name is a plain string that does not follow a rename of its class, so the two have to be
// changed together to stay alike. A new component needs its header above and a line here.
void RegisterScreenTypes() {
    Types::Register<BuyPropDialog>("BuyPropDialog");
    Types::Register<CelebrateDialog>("CelebrateDialog");
    Types::Register<LevelStartDialog>("LevelStartDialog");
    Types::Register<LoseDialog>("LoseDialog");
    Types::Register<MovePointTip>("MovePointTip");
    Types::Register<PauseDialog>("PauseDialog");
    Types::Register<QuitGameDialog>("QuitGameDialog");
    Types::Register<ReplayGameDialog>("ReplayGameDialog");
    Types::Register<RevivalDialog>("RevivalDialog");
    Types::Register<SkipLevelDialog>("SkipLevelDialog");
    Types::Register<WinDialog>("WinDialog");
    Types::Register<GameBoard>("GameBoard");
    // The capital P belongs to the name: class and string both carry it, although the header is
    // item_display.h.
    Types::Register<ItemDisPlay>("ItemDisPlay");
    Types::Register<PropHint>("PropHint");
    Types::Register<RefreshBtn>("RefreshBtn");
    // Declared beside UITarget in ui_target.h, so it has no include under its own name.
    Types::Register<TargetItemDetail>("TargetItemDetail");
    Types::Register<TargetItemDialog>("TargetItemDialog");
    Types::Register<UITarget>("UITarget");
    Types::Register<HelpShade>("HelpShade");
    Types::Register<LevelStep>("LevelStep");
}

}  // namespace match3
