// A question or a notice with one or two buttons, each of which closes the dialog before its action runs.
#pragma once

#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace framework {

class CommonDialog : public UIBehaviour, public BackKeyHandler {
public:
    static void Describe(Type<CommonDialog>& type);

    // These take finished texts, not keys. Whatever has no text is hidden.
    static void Show(std::string title, std::string content, std::string confirmText, std::string cancelText,
                     Action confirmAction = {}, Action cancelAction = {});
    static void Alert(std::string content, Action confirmAction = {});
    static void Alert(std::string content, std::string confirmText, Action confirmAction = {});
    static void Confirm(std::string content, Action confirmAction, Action cancelAction = {});
    static void Confirm(std::string content, std::string confirmText, std::string cancelText, Action confirmAction,
                        Action cancelAction = {});

private:
    void OnUIShowArgs(const std::string& title, const std::string& content, const std::string& confirm,
                      const std::string& cancel, const Action& confirmAction, const Action& cancelAction);
    void SetUp(Button& button, Text& label, const std::string& text, const Action& action);
    bool OnBackKey() override;

    Ref<Text> titleText, contentText, confirmText, cancelText;
    Ref<Button> btnConfirm, btnCancel;
    // Shown with a title, and without one.
    Ref<Object> ribbon, mascot;
};

}  // namespace framework
