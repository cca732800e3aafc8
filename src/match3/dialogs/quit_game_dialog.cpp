/*
 * Overlays the question and goes back to the home screen on a yes. That is its only step: it
 * records nothing about the level itself.
 */
#include "match3/dialogs/quit_game_dialog.h"

#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/home_screen/main_board.h"

namespace match3 {

using namespace framework;

void QuitGameDialog::Describe(Type<QuitGameDialog>& type) {
    type.Handler("OnBtnQuitClick", &QuitGameDialog::OnBtnQuitClick);
}

void QuitGameDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/QuitGameDialog"});
}

void QuitGameDialog::OnBtnQuitClick() {
    story::MainBoard::BackToHome();
}

}  // namespace match3
