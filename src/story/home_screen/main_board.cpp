#include "story/home_screen/main_board.h"

#include "framework/ui/stack/ui_mod.h"

namespace story {

using namespace framework;

void MainBoard::Show() {
    ModMenu::Ins()->Cover({"UI/MainBoard"});
}

UIGroup MainBoard::Group() {
    return Ins() ? Ins()->OwnGroup() : UIGroup();
}

void MainBoard::OnUIResume(bool) {}
void MainBoard::ShowOrHideUI(bool, float) {}
void MainBoard::AutoLevelClick() {}
void MainBoard::SetLevelText() {}
void MainBoard::SetEvaluationBtn() {}
void MainBoard::SetActivityBtn() {}
void MainBoard::ChangeActivityRedPoint() {}

}  // namespace story
