/*
 * Builds small pages from markup, feeds them pointer, key and text events, and checks the controls
 * by their values, their labels and the objects they show or hide. Taps use the same coordinates
 * as the markup, with the origin in the middle of the page. The helpers that enter text run frames
 * after each event, so that a test can check the result at once.
 */
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public support::EngineFixture {
protected:
    void MakePage(const std::string& children) { page = Make("<Object><CanvasScaler/>" + children + "</Object>"); }

    void MakeForm() {
        MakePage(R"(
            <Object name="Name" size="400 100">
              <InputField label="#Text" placeholder="#Hint" limit="5"/>
              <Object name="Text" anchor="fill"><Text align="left"/></Object>
              <Object name="Hint"/>
            </Object>
            <Object name="Secret" at="0 -200" size="400 100">
              <InputField label="#Text" masked="true"/>
              <Object name="Text" anchor="fill"><Text/></Object>
            </Object>)");
    }

    template <class T>
    T* Find(std::string_view path) {
        // The path must exist, since the result is used without a check.
        return page->Find(path)->Get<T>();
    }

    void Enter(std::string text, InputEvent::Kind kind = InputEvent::Kind::Text) {
        Input::Push({.kind = kind, .text = std::move(text)});
        RunFrames();
    }

    Ref<Object> page;
};

TEST_F(ControlsTest, TogglesFlipAndExclusiveOnesTakeTurns) {
    MakePage(R"(
        <Object name="A" at="-200 0" size="100"><Toggle exclusive="true" isOn="true"/></Object>
        <Object name="B" size="100"><Toggle exclusive="true"/></Object>
        <Object name="C" at="200 0" size="100"><Toggle check="#Tick"/><Object name="Tick"/></Object>)");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B", "C"}) {
        // The handler outlives the loop step, so it holds its own copy of the name.
        Find<Toggle>(name)->onValueChanged.Add(page,
                                               [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    EXPECT_FALSE(page->Find("Tick")->IsActive());
    // The taps go to C, B, B, C, C. B switches A off before it reports itself, and a second tap on
    // B changes nothing, because an exclusive toggle is not switched off by its own tap.
    for (const float x : {200, 0, 0, 200, 200}) Tap({x, 0});
    Find<Toggle>("C")->interactable = false;
    Tap({200, 0});
    EXPECT_THAT(changes, ElementsAre("C+", "A-", "B+", "C-", "C+"));
    EXPECT_TRUE(page->Find("Tick")->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsEnds) {
    MakePage(R"(
        <Object name="Bar" size="400 60">
          <Slider fill="#" handle="#Knob" interactable="true"/><Image solid="true"/><Object name="Knob"/>
        </Object>)");
    auto* slider = Find<Slider>("Bar");
    Press({-100, 0});
    // The bar reaches from -200 to 200, so -100 is 100 / 400 = 0.25 of the way.
    EXPECT_NEAR(Find<Image>("Bar")->FillAmount(), 0.25f, 0.001f);
    // The press began on the bar, so the slider keeps following the pointer outside it and stops
    // at its end, where the knob sits at 200.
    MovePointer({500, 300});
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(page->Find("Knob")->LocalPosition().x, 200);
    // NaN compares false with both ends and would slip through a plain clamp; it has to come out
    // as 0.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersUpToItsLimit) {
    MakeForm();
    auto* field = Find<InputField>("Name");
    // Nothing has been tapped yet, so no field may take this text.
    Enter("unheard");
    Tap({0, 0});
    Enter("<b>\n小猫咪");
    // The line break is dropped, and the limit of five counts characters, not bytes, so the last
    // one is cut off. The tag is shown as typed instead of being taken as markup.
    EXPECT_EQ(Find<Text>("Name/Text")->PlainText(), "<b>小猫");
    EXPECT_FALSE(page->Find("Hint")->IsActive());

    // Left and Backspace remove the character before the last one. At the start, after Home,
    // Backspace finds nothing to remove and Delete takes the "<".
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) Hit(key);
    EXPECT_EQ(field->GetText(), "b>猫");
    // A tap to the right of the text puts the caret behind its last character; the later tap
    // outside the field ends editing, so "?" is lost.
    Tap({190, 0});
    Enter("!");
    Tap({0, 500});
    Enter("?");
    EXPECT_EQ(field->GetText(), "b>猫!");
    EXPECT_FALSE(Input::TextArea());
}

TEST_F(ControlsTest, ACompositionIsShownButCountsOnlyOnceCommitted) {
    MakeForm();
    auto* field = Find<InputField>("Name");
    field->SetText("a");
    Tap({100, 0});
    Enter("mao", InputEvent::Kind::Composition);
    // While a composition is open these keys do not reach the field: the "a" stays and editing
    // goes on.
    Hit(Key::Backspace);
    Hit(Key::Return);
    EXPECT_EQ(Find<Text>("Name/Text")->GetText(), "amao");
    EXPECT_EQ(field->GetText(), "a");

    // Committed text replaces the composition, so "mao" leaves no trace. Return now ends editing.
    Enter("猫");
    Hit(Key::Return);
    EXPECT_EQ(field->GetText(), "a猫");
    EXPECT_FALSE(field->IsEditing());
}

TEST_F(ControlsTest, TabMovesOnAndAMaskedFieldNeverShowsItsText) {
    MakeForm();
    Tap({0, 0});
    // Leaving the field discards an open composition; it must not turn up when the field is tapped
    // again.
    Enter("abandoned", InputEvent::Kind::Composition);
    Tap({0, 500});
    Tap({0, 0});
    Hit(Key::Tab);
    Enter("密ab");
    EXPECT_EQ(Find<InputField>("Name")->GetText(), "");
    EXPECT_EQ(Find<InputField>("Secret")->GetText(), "密ab");
    // One dot per character: the first takes three bytes in UTF-8 but gets a single dot.
    EXPECT_EQ(Find<Text>("Secret/Text")->GetText(), "•••");

    EXPECT_TRUE(Input::TextArea());
    // Destroying the page in the middle of editing must also end text input.
    page->DestroyNow();
    EXPECT_FALSE(Input::TextArea());
}

}  // namespace
}  // namespace engine
