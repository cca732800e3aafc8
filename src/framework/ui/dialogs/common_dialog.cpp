/*
 * Shows a message box on the menu stack whose parts depend on which texts are filled. The short
 * static calls add default labels and empty texts and all end in Show, which hands everything to
 * the overlay as arguments. OnUIShowArgs takes them over and sets up the labels and buttons. The
 * back key goes through the cancel button's own click, so both ways out behave alike.
 */
#include "framework/ui/dialogs/common_dialog.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/common/hooks.h"
#include "framework/text/localized_util.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {
namespace {

void ShowText(Text& label, const std::string& text) {
    label.GetObject()->SetActive(!text.empty());
    label.SetText(text);
}

}  // namespace

void CommonDialog::Describe(Type<CommonDialog>& type) {
    type.Field("titleText", &CommonDialog::titleText);
    type.Field("contentText", &CommonDialog::contentText);
    type.Field("confirmText", &CommonDialog::confirmText);
    type.Field("cancelText", &CommonDialog::cancelText);
    type.Field("btnConfirm", &CommonDialog::btnConfirm);
    type.Field("btnCancel", &CommonDialog::btnCancel);
    type.Field("ribbon", &CommonDialog::ribbon);
    type.Field("mascot", &CommonDialog::mascot);
    type.Handler("OnUIShowArgs", &CommonDialog::OnUIShowArgs);
}

void CommonDialog::Show(std::string title, std::string content, std::string confirmText, std::string cancelText,
                        Action confirmAction, Action cancelAction) {
    // The order of these arguments has to match the parameters of OnUIShowArgs. The two strings
    // "confirm" and "cancel" could be swapped without a type error.
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/CommonDialog"}, title, content, confirmText, cancelText, confirmAction,
                            cancelAction);
}

void CommonDialog::Alert(std::string content, Action confirmAction) {
    Alert(std::move(content), LocalizedUtil::T("COMMON_DIALOG_OK"), std::move(confirmAction));
}

void CommonDialog::Alert(std::string content, std::string confirmText, Action confirmAction) {
    // With no title and no cancel text, the ribbon and the cancel button stay hidden and the
    // mascot, if there is one, appears.
    Show({}, std::move(content), std::move(confirmText), {}, std::move(confirmAction));
}

void CommonDialog::Confirm(std::string content, Action confirmAction, Action cancelAction) {
    Confirm(std::move(content), LocalizedUtil::T("COMMON_DIALOG_OK"), LocalizedUtil::T("COMMON_DIALOG_CANCEL"),
            std::move(confirmAction), std::move(cancelAction));
}

void CommonDialog::Confirm(std::string content, std::string confirmText, std::string cancelText, Action confirmAction,
                           Action cancelAction) {
    Show({}, std::move(content), std::move(confirmText), std::move(cancelText), std::move(confirmAction),
         std::move(cancelAction));
}

void CommonDialog::OnUIShowArgs(const std::string& title, const std::string& content, const std::string& confirm,
                                const std::string& cancel, const Action& confirmAction, const Action& cancelAction) {
    // Ribbon, mascot and title label may be left unassigned. The content label, both buttons and
    // their labels are dereferenced untested, so a prefab must have them.
    if (ribbon) ribbon->SetActive(!title.empty());
    if (mascot) mascot->SetActive(title.empty());
    if (titleText) ShowText(*titleText, title);
    ShowText(*contentText, content);
    SetUp(*btnConfirm, *confirmText, confirm, confirmAction);
    SetUp(*btnCancel, *cancelText, cancel, cancelAction);
    Hooks::Get().showBanner();
}

void CommonDialog::SetUp(Button& button, Text& label, const std::string& text, const Action& action) {
    label.SetText(text);
    // It is the button's parent that is switched, so anything else under that parent disappears
    // along with it.
    button.GetObject()->Parent()->SetActive(!text.empty());
    // Without this, setting up the same button twice would run the earlier action as well.
    button.onClick.Clear();
    // The action is captured as a copy, because the lambda runs long after the referenced
    // parameter may be gone.
    button.onClick.Add(this, [this, action] {
        CloseOwnGroup();
        if (action) action();
    });
}

// The key never confirms: what an alert's one button does may be more than the player meant.
bool CommonDialog::OnBackKey() {
    if (!btnCancel->IsActiveAndEnabled()) return false;
    btnCancel->onClick();
    return true;
}

}  // namespace framework
