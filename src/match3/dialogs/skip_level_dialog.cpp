/*
 * Overlays the question and on a yes gives the work back to the start dialog.
 */
#include "match3/dialogs/skip_level_dialog.h"

#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/dialogs/level_start_dialog.h"

namespace match3 {

using namespace framework;

void SkipLevelDialog::Describe(Type<SkipLevelDialog>& type) {
    type.Handler("OnBtnSureClick", &SkipLevelDialog::OnBtnSureClick);
}

void SkipLevelDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/SkipLevelDialog"});
}

void SkipLevelDialog::OnBtnSureClick() {
    // The start dialog must still exist at this point, because the skip runs on its instance.
    LevelStartDialog::Ins()->SkipLevel();
}

}  // namespace match3
