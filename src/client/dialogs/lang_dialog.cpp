/*
 * Lets the player switch the game's language. Each LangItem compares its own language with the
 * current one when it is created, and takes its look from that. A click makes the choice, closes
 * the dialog and replaces the home screen.
 */
#include "client/dialogs/lang_dialog.h"

#include "engine/assets/type.h"
#include "engine/ui/canvas.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/widgets/grey_tool.h"
#include "story/home_screen/main_board.h"

namespace client {

using namespace framework;

void LangDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/LangDialog"});
}

void LangItem::Describe(Type<LangItem>& type) {
    type.Field("lang", &LangItem::lang);
    type.Field("currentMark", &LangItem::currentMark);
    type.Handler("OnClick", &LangItem::OnClick);
}

void LangItem::OnCreate() {
    const bool isCurrent = lang == Localization::Language();
    GreyTool::SetChildGrey(GetObject(), !isCurrent);
    GetObject()->Get<AlphaGroup>()->hit = !isCurrent;
    currentMark->SetActive(isCurrent);
}

// A screen reads its texts when it is made, so the home screen is made anew.
void LangItem::OnClick() {
    // Must come before MainBoard::Show, or the new home screen would still read the old language's
    // texts.
    Localization::Choose(lang);
    GetObject()->GetInParents<LangDialog>()->CloseOwnGroup();
    story::MainBoard::Group().BackThis();
    story::MainBoard::Show();
}

}  // namespace client
