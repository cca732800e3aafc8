/*
 * Turns clicks and typed keys into edits of a LineEditor and mirrors the result in a label, with
 * two solid strokes as caret and composition underline. A click or Tab starts the editing,
 * OnUpdate then reads the keys frame by frame, and EndEditing closes it, whether by key, by a
 * press elsewhere, by disabling or because another field takes over. The per-run Keyboard holds
 * the field that began last, so at most one is being edited. Changes to the editor reach the
 * screen through Show, and listeners hear of them afterwards.
 */
#include "engine/ui/input_field.h"

#include "engine/assets/type.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float StrokeWidth = 4;
constexpr double BlinkPeriod = 1;

struct Keyboard {
    // Stays set after the editing has ended, which is why Editing() also asks the field itself.
    Ref<InputField> holder;
};

// A child of the label, so that the points from CaretPoint can serve as its local position.
Object* AddStroke(std::string name, const Text& label) {
    Object* stroke = Object::Create(std::move(name), label.GetObject());
    stroke->SetActive(false);
    Image* image = stroke->Add<Image>();
    image->solid = true;
    image->color = label.color;
    return stroke;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Button>();
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("masked", &InputField::masked);
    type.Property("limit", &InputField::SetLimit);
    type.Field("changed", &InputField::onValueChanged);
    type.Field("ended", &InputField::onEndEdit);
}

void InputField::SetText(const std::string& text) {
    const std::string before = GetText();
    if (text == before) return;
    editor.SetText(text);
    Show();
    // Compared again because the editor may drop characters: with a limit of 3, setting "abcd"
    // over "abc" changes nothing and raises no event.
    if (GetText() != before) onValueChanged(GetText());
}

InputField* InputField::Editing() {
    InputField* holder = PerRun<Keyboard>().holder;
    return holder && holder->editing ? holder : nullptr;
}

void InputField::BeginEditing() {
    if (editing || !interactable || !IsActiveAndEnabled()) return;
    // The holder may be this very field from an earlier round. Its EndEditing then returns at
    // once, as `editing` is still false here.
    if (InputField* other = std::exchange(PerRun<Keyboard>().holder, this)) other->EndEditing();
    editing = true;
    // OnUpdate skips the keys of this frame, so a Tab that moved the editing here does not move it
    // on again.
    firstFrame = Time::Frame();
    blinkStart = Time::RealNow();
    editor.MoveCaret(std::numeric_limits<int>::max());
}

void InputField::EndEditing() {
    // Cleared first, so a listener of onEndEdit that ends the editing again, say by disabling the
    // field, does not raise the event twice.
    if (!std::exchange(editing, false)) return;
    lastFrame = Time::Frame();
    // An unfinished composition is dropped, not inserted; Show below takes it off the label.
    editor.Compose("");
    Input::SetTextArea(std::nullopt);
    if (caret) caret->SetActive(false);
    if (underline) underline->SetActive(false);
    Show();
    onEndEdit(GetText());
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // A click made with a key hits nothing, and may be the very Return that has just ended the editing.
    if (!interactable || (!event.hit && Time::Frame() == lastFrame)) return;
    BeginEditing();
    if (event.hit && !editor.IsComposing()) {
        const Vec2 point = label->GetObject()->ToLocal(event.world);
        const auto isBefore = [&](const PlacedGlyph& glyph) { return glyph.Center().x < point.x; };
        // The caret goes behind the glyphs whose centre lies left of the click: with centres at
        // 10, 30 and 50, a click at 35 counts two and gives index 2.
        editor.MoveCaret(static_cast<int>(std::ranges::count_if(label->GetLayout().glyphs, isBefore)));
    }
    Button::OnPointerClick(event);
}

void InputField::OnCreate() {
    Button::OnCreate();
    if (!label) throw ContentError(GetObject()->Path() + " has an InputField without a label");
    caret = AddStroke("Caret", *label);
    underline = AddStroke("Underline", *label);
    Show();
}

void InputField::OnUpdate() {
    if (!editing) return;
    const Rect area = GetObject()->WorldRect();
    // Repeated in each frame of the editing, as the field or the camera may move.
    Input::SetTextArea(Rect{Camera::WorldToScreen(area.min), Camera::WorldToScreen(area.max)});

    // The key or press that began the editing is not meant for the field.
    if (Time::Frame() != firstFrame) {
        if (!interactable || (Input::PointerWentDown() && !area.Contains(Input::PointerWorld()))) return EndEditing();
        ReadKeys();
    }
    // ReadKeys may have ended the editing, and the strokes must then stay hidden.
    if (editing) ShowCaret();
}

void InputField::ReadKeys() {
    const std::string before = GetText();
    const int caretBefore = editor.ShownCaret();
    // While it composes, the keys belong to the input method.
    const bool hasKeys = !editor.IsComposing() && Input::Composition().empty();

    // Insert must come before Compose, since it clears the composition.
    editor.Insert(Input::TypedText());
    editor.Compose(Input::Composition());
    if (hasKeys) {
        if (Input::WasTyped(Key::Backspace)) editor.EraseBefore();
        if (Input::WasTyped(Key::Delete)) editor.EraseAfter();
        if (Input::WasTyped(Key::Left)) editor.MoveCaret(editor.Caret() - 1);
        if (Input::WasTyped(Key::Right)) editor.MoveCaret(editor.Caret() + 1);
        if (Input::WasTyped(Key::Home)) editor.MoveCaret(0);
        if (Input::WasTyped(Key::End)) editor.MoveCaret(std::numeric_limits<int>::max());
    }
    // Restarts the blinking in its visible half, so the caret does not vanish while it moves.
    if (editor.ShownCaret() != caretBefore) blinkStart = Time::RealNow();
    Show();
    if (GetText() != before) onValueChanged(GetText());

    if (!hasKeys) return;
    // The next field's BeginEditing ends this one. If that field cannot be edited, nothing happens
    // and this one keeps the keys.
    if (Input::WentDown(Key::Tab)) EditNextField();
    // Escape counts on release, so that the back key finds a field being edited and leaves the screen open.
    if (Input::WentDown(Key::Return) || Input::WentUp(Key::Escape)) EndEditing();
}

// Among the fields of the nearest ancestor that has more than this one.
void InputField::EditNextField() {
    for (const Object* form = GetObject()->Parent(); form; form = form->Parent()) {
        const std::vector<InputField*> fields = form->GetAllInChildren<InputField>();
        if (fields.size() < 2) continue;
        const std::size_t own = std::ranges::find(fields, this) - fields.begin();
        // Wraps around: of three fields, the last has index 2, and (2 + 1) % 3 leads to the first.
        return fields[(own + 1) % fields.size()]->BeginEditing();
    }
}

void InputField::Show() {
    if (!label) return;
    // Includes the composition, so the placeholder goes away before the first character is
    // confirmed.
    const std::u32string shown = editor.Shown(masked);
    label->SetRich(false);
    label->SetText(utf8::Encode(shown));
    if (placeholder) placeholder->SetActive(shown.empty());
}

void InputField::ShowCaret() {
    const float height = label->GetLayout().size;
    const Vec2 point = CaretPoint(editor.ShownCaret());
    // Visible in the first half of each period: at 0.3 seconds it shows, at 0.7 it does not.
    caret->SetActive(std::fmod(Time::RealNow() - blinkStart, BlinkPeriod) < BlinkPeriod / 2);
    caret->SetSize({StrokeWidth, height});
    caret->SetLocalPosition(point);

    // The composition runs from Caret() to ShownCaret(). If these lie at x 40 and 100, the
    // underline is 60 wide around 70.
    const float start = CaretPoint(editor.Caret()).x;
    underline->SetActive(editor.IsComposing());
    underline->SetSize({std::abs(point.x - start), StrokeWidth});
    underline->SetLocalPosition({(start + point.x) / 2, point.y - height / 2});
}

// The middle of the caret when it stands before that character, in the label's space.
Vec2 InputField::CaretPoint(int index) const {
    const TextLayout& layout = label->GetLayout();
    // Without glyphs there is no pen to follow, so the caret stands where the alignment would put
    // the text.
    if (layout.glyphs.empty()) return label->GetObject()->LocalRect().At(Fractions(label->align));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Not every character needs a glyph: with glyphs for 0, 1 and 3, index 2 takes the place
        // of 3.
        if (glyph.character >= index) return {glyph.pen.x, glyph.Center().y};
    }
    const PlacedGlyph& last = layout.glyphs.back();
    return {last.pen.x + last.advance, last.Center().y};
}

}  // namespace engine
