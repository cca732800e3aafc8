// A line that the player types into after clicking it. Return, Escape or a press elsewhere ends the editing, and Tab
// moves on to the next field.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/line_editor.h"

namespace engine {

class Text;

class InputField : public Button {
public:
    static void Describe(Type<InputField>& type);

    std::string GetText() const { return editor.GetText(); }
    void SetText(const std::string& text);
    // In characters; 0 for none.
    void SetLimit(int limit) { editor.SetLimit(std::max(limit, 0)); }

    bool IsEditing() const { return editing; }
    // The field that has the keys; null when none is being edited.
    static InputField* Editing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged, onEndEdit;

protected:
    void OnCreate() override;
    void OnDisable() override { EndEditing(); }

private:
    void OnUpdate() override;

    void BeginEditing();
    void ReadKeys();
    void EditNextField();
    void Show();
    void ShowCaret();
    Vec2 CaretPoint(int index) const;

    Ref<Text> label;
    Ref<Object> placeholder;
    bool masked = false;

    LineEditor editor;
    Ref<Object> caret, underline;
    bool editing = false;
    // When the editing last began and ended.
    std::int64_t firstFrame = -1, lastFrame = -1;
    double blinkStart = 0;
};

}  // namespace engine
