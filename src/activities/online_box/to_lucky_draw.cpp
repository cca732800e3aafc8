/*
 * A prompt whose button opens the lucky draw if the online counter is full, and otherwise just
 * shows a tip.
 */
#include "activities/online_box/to_lucky_draw.h"

#include "activities/lucky_draw/lucky_draw_dialog.h"
#include "activities/online_box/online_box_service.h"
#include "client/core/services.h"
#include "engine/assets/type.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/home_screen/main_board.h"

namespace activities {

using namespace client;
using namespace framework;

void ToLuckyDraw::Describe(Type<ToLuckyDraw>& type) {
    type.Handler("OnClick", &ToLuckyDraw::OnClick);
}

void ToLuckyDraw::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/ToLuckyDraw"});
}

void ToLuckyDraw::OnClick() {
    if (!Services::OnlineBox->CanReceive()) return CommonTip::Show(LocalizedUtil::T("UI_ONLINEBOX_ONCLICK"));
    // Goes home before the draw is opened, so that the draw's dialog is laid over the home screen.
    story::MainBoard::BackToHome();
    LuckyDrawDialog::Show();
}

}  // namespace activities
