/*
 * Opens a confirmation whose callback travels as the overlay's first argument and is kept for the
 * OK button; Cancel and Back close the group without calling it.
 */
#include "framework/ui/dialogs/sure_dialog.h"

#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {

void SureDialog::Describe(Type<SureDialog>& type) {
    type.Handler("OnClickOk", &SureDialog::OnClickOk);
    type.Handler("OnClickCancel", &SureDialog::CloseOwnGroup);
    type.Handler("Back", &SureDialog::CloseOwnGroup);
}

void SureDialog::Show(Action callBack) {
    ModMenu::Ins()->Overlay({"UI/SureDialog"}, std::move(callBack));
}

void SureDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    // No arguments means an empty callback. A first argument of another type than Action makes
    // any_cast throw.
    callBack = args.empty() ? Action() : std::any_cast<Action>(args.front());
}

void SureDialog::OnClickOk() {
    if (callBack) callBack();
}

}  // namespace framework
