/*
 * Overlays the fanfare, in which catObj walks to and fro until a tap closes the group and opens
 * the win dialog.
 */
#include "match3/dialogs/celebrate_dialog.h"

#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "framework/common/utils.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/dialogs/win_dialog.h"

namespace match3 {

using namespace framework;

namespace {

constexpr float WalkEnd = -200, WalkTime = 10;

}  // namespace

void CelebrateDialog::Describe(Type<CelebrateDialog>& type) {
    type.Field("catObj", &CelebrateDialog::catObj);
    type.Handler("OnClick", &CelebrateDialog::OnClick);
}

void CelebrateDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/CelebrateDialog"});
}

void CelebrateDialog::OnUIShow(UIArgs) {
    // With Yoyo each step is one crossing that lasts WalkTime, so turning the sign of the x scale
    // at its end makes the cat face the way back.
    tween::LocalMoveX(catObj, WalkEnd, WalkTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .OnStepComplete(this, [this] { SetLocalScaleX(catObj, -catObj->LocalScale().x); });
}

void CelebrateDialog::OnClick() {
    CloseOwnGroup();
    WinDialog::Show();
}

}  // namespace match3
