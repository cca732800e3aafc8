#include "match3/dialogs/level_start_dialog.h"

#include "framework/ui/stack/ui_mod.h"

namespace match3 {

using namespace framework;

void LevelStartDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/LevelStartDialog"});
}

}  // namespace match3
