/*
 * Overlays the question and on a yes leaves the rest to ReplayLevel.
 */
#include "match3/dialogs/replay_game_dialog.h"

#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/dialogs/level_entry.h"

namespace match3 {

using namespace framework;

void ReplayGameDialog::Describe(Type<ReplayGameDialog>& type) {
    type.Handler("OnBtnReplayClick", &ReplayGameDialog::OnBtnReplayClick);
}

void ReplayGameDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/ReplayGameDialog"});
}

void ReplayGameDialog::OnBtnReplayClick() {
    // The empty list brings no start boosters along, unlike a replay from the lose dialog.
    ReplayLevel({});
}

}  // namespace match3
