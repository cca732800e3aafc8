#include "story/missions/plot_task_dialog.h"

#include "framework/ui/stack/ui_mod.h"

namespace story {

using namespace framework;

void PlotTaskDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TopPanel", "UI/PlotTaskDialog"});
}

}  // namespace story
