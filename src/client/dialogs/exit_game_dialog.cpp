/*
 * Shows the exit dialog over the current page; its quit button reaches OnBtnQuitClick through the
 * name given in Describe, and that asks the engine to quit.
 */
#include "client/dialogs/exit_game_dialog.h"

#include "engine/assets/type.h"
#include "engine/system/engine.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

using namespace framework;

void ExitGameDialog::Describe(Type<ExitGameDialog>& type) {
    type.Handler("OnBtnQuitClick", &ExitGameDialog::OnBtnQuitClick);
}

void ExitGameDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/ExitGameDialog"});
}

void ExitGameDialog::OnBtnQuitClick() {
    Engine::Get().RequestQuit();
}

}  // namespace client
