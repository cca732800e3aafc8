/*
 * Builds layers of small controls from markup, sends key events and checks which object
 * FocusManager holds as focused and which buttons were clicked. The fixture wires each button in a
 * new layer to a shared click list, so focus and clicks can be checked apart. FocusManager is a
 * singleton that outlives a layer, so the tests wait some frames after placing or destroying one
 * before they read the focus.
 */
#include "engine/ui/button.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/input_field.h"
#include "framework/ui/focus/focus_manager.h"
#include "support/stage_fixture.h"

namespace {

using namespace framework;
using testing::ElementsAre;

class FocusTest : public support::StageFixture {
protected:
    // Some tests leave the singleton switched off, so it is switched on again before each test.
    FocusTest() { FocusManager::Ins().SetEnable(true); }

    static std::string Control(std::string_view name, std::string_view at, std::string_view focus = "<FocusItem/>") {
        return fmt::format(R"(<Object name="{}" at="{}" size="50"><Button/>{}</Object>)", name, at, focus);
    }

    // Places a focus root with the given controls and records clicks by object name. The frames
    // run at the end let the focus settle, so callers can send keys at once.
    Object* Layer(const std::string& controls, std::string_view root = "") {
        Object* layer = Place(fmt::format("<Object><FocusRoot {}/>{}</Object>", root, controls));
        for (Button* button : layer->GetAllInChildren<Button>())
            button->onClick.Add(button, [this, button] { clicks.push_back(button->GetObject()->Name()); });
        RunFrames(8);
        return layer;
    }
    void Remove(Object* layer) {
        layer->Destroy();
        RunFrames(4);
    }

    // An empty string stands for no focus at all, which some tests expect as a result.
    static std::string Focused() {
        const FocusItem* item = FocusManager::Ins().CurrentFocusItem();
        return item ? item->GetObject()->Name() : "";
    }
    std::string After(Key key) {
        Hit(key);
        RunFrames(7);
        return Focused();
    }

    std::vector<std::string> clicks;
};

TEST_F(FocusTest, AnArrowLeadsToTheBestCandidate) {
    struct Case {
        const char *why, *own, *b, *c, *wanted;
    };
    // Each row gives A's focus markup, the places of B and C, and the name expected after Right is
    // pressed from A. In the third row B is about 354 units away on a diagonal and C is 500 away
    // straight ahead, yet C wins. Fixed neighbours and lists ignore direction: C is reached even
    // at -200, behind the arrow.
    const Case cases[] = {
        {"a tie goes to the earlier", "<FocusItem/>", "200 100", "200 -100", "B"},
        {"nothing lies ahead", "<FocusItem/>", "-200 0", "20 300", "A"},
        {"in line beats a little nearer", "<FocusItem/>", "250 250", "500 0", "C"},
        {"a close sibling in line beats a much nearer one", "<FocusItem/>", "10 10", "90 0", "C"},
        {"a fixed neighbour", R"(<FocusItem Right="#C"/>)", "200 0", "-200 0", "C"},
        {"a disabled arrow", R"(<FocusItem Right="#C" DisableRight="true"/>)", "200 0", "-200 0", "A"},
        {"the first of a list", R"(<FocusItemMulti Rights="#Hidden #C #B"/>)", "200 0", "-200 0", "C"},
        {"a list with nothing shown", R"(<FocusItemMulti Rights="#Hidden"/>)", "200 0", "-200 0", ""},
        {"an exception", R"(<FocusItemWithExcept RightExcept="#B"/>)", "200 0", "400 300", "C"},
        {"a list's narrower view", "<FocusScrollViewButton/>", "100 300", "-200 0", "A"},
    };
    for (const Case& each : cases) {
        // Grey and Hidden are decoys just to the right of A, at 60 and 70. No row expects either,
        // so a search that forgot to skip greyed or inactive objects would be noticed.
        Object* layer = Layer(Control("A", "0 0", each.own) + Control("B", each.b) + Control("C", each.c) +
                              Control("Grey", "60 0", R"(<Image solid="true" grey="true"/><FocusItem/>)") +
                              R"(<Object name="Hidden" at="70 0" active="false"><FocusItem/></Object>)");
        EXPECT_EQ(After(Key::Right), each.wanted) << each.why;
        Remove(layer);
    }
}

TEST_F(FocusTest, AnArrowThatTookTheFocusAwayIsFollowedByOneThatChoosesAgain) {
    Layer(Control("A", "0 0", R"(<FocusItemMulti Rights="#Hidden"/>)") + Control("B", "200 0") +
          R"(<Object name="Hidden" at="70 0" active="false"><FocusItem/></Object>)");
    // The only listed neighbour is inactive, so the focus is lost instead of falling back to B.
    // The next arrow starts from nothing and picks A; it does not also move on to B.
    EXPECT_EQ(After(Key::Right), "");
    EXPECT_EQ(After(Key::Right), "A");
}

TEST_F(FocusTest, TheTopLayerHasTheFocusAndGivesItBackToWhatWasClicked) {
    Layer(Control("A", "0 0") + Control("B", "200 0"), R"(PriorityLevel="3")");
    After(Key::Right);
    After(Key::Return);
    EXPECT_THAT(clicks, ElementsAre("B"));

    // A layer of lower priority does not take the focus, although it is newer. The next one has
    // the same priority as the first and does take it, starting at D because that item forces the
    // first focus.
    Layer(Control("Lower", "0 100"), R"(PriorityLevel="2")");
    EXPECT_EQ(Focused(), "B");
    Object* top = Layer(Control("C", "0 0") + Control("D", "0 200", R"(<FocusItem ForceFirstFocus="true"/>)"),
                        R"(PriorityLevel="3")");
    EXPECT_EQ(Focused(), "D");
    Remove(top);
    // The focus returns to B, which was clicked, and not to A, which had it first.
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusTest, LayersOfOneNumberAreOneAndATracedClickOutlivesItsControl) {
    const std::string traced = Control("A", "0 0") + Control("B", "200 0", R"(<FocusItem TraceFirstFocus="true"/>)");
    Object* first = Layer(traced);
    After(Key::Right);
    After(Key::Return);
    Remove(first);
    EXPECT_EQ(Focused(), "");
    // This B is a new object, since the clicked one was destroyed with its layer. It still gets
    // the first focus ahead of A, so the traced click does not depend on the old object.
    Layer(traced, R"(RootLayer="1")");
    EXPECT_EQ(Focused(), "B");
    Layer(Control("C", "400 0"), R"(RootLayer="1")");
    // B and C were placed by separate calls but share RootLayer 1, so the arrow crosses from one
    // to the other.
    EXPECT_EQ(After(Key::Right), "C");
}

TEST_F(FocusTest, AHeldArrowMovesOnceAndAHeldOkRepeats) {
    Layer(Control("A", "0 0") + Control("B", "200 0", "<FocusItemPress/>") + Control("C", "400 0"));
    // Pushes key down and key up as separate events with time between them. The pause after the
    // release keeps one hold from running into the next.
    const auto hold = [this](Key key, float seconds) {
        Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
        RunFor(seconds);
        Input::Push({.kind = InputEvent::Kind::KeyUp, .key = key});
        RunFor(0.2f);
    };
    hold(Key::Right, 0.5f);
    EXPECT_EQ(Focused(), "B");
    hold(Key::Return, 0.2f);
    EXPECT_EQ(clicks.size(), 1u);
    // The short hold gave 1 click and this full second adds 11 more, which makes 12. The arrow
    // held for half a second moved only from A to B and did not go on to C.
    hold(Key::Return, 1);
    EXPECT_EQ(clicks.size(), 12u);
}

TEST_F(FocusTest, BackMenuAndHomeClickTheirLastItemUnlessShieldedOrSwitchedOff) {
    Layer(Control("Cancel", "0 0", "<FocusItem/><FocusCancelItem/>") + Control("Menu", "0 100", "<FocusMenuItem/>") +
          Control("Home", "0 200", "<FocusHomeItem/>"));
    for (const Key key : {Key::Escape, Key::Menu, Key::Home}) After(key);
    // The shield swallows Escape: neither Cancel below nor Above itself is clicked. Of the six key
    // presses in this test, this one and the one sent while the manager is off leave no entry, so
    // four clicks remain.
    Object* shield = Layer(Control("Above", "0 0", "<FocusItem/><FocusShieldCancelItem/>"));
    After(Key::Escape);
    Remove(shield);
    FocusManager::Ins().SetEnable(false);
    After(Key::Escape);
    FocusManager::Ins().SetEnable(true);
    After(Key::Escape);
    EXPECT_THAT(clicks, ElementsAre("Cancel", "Menu", "Home", "Cancel"));
}

TEST_F(FocusTest, SomeObjectsAreShownOnlyWithOrWithoutTheFocus) {
    for (const bool on : {true, false}) {
        FocusManager::Ins().SetEnable(on);
        const Object* layer =
            Layer(Control("With", "0 0", "<EnableOnFocusable/>") + Control("Without", "0 0", "<DisableOnFocusable/>"));
        EXPECT_EQ(layer->Find("With")->IsActive(), on);
        EXPECT_NE(layer->Find("Without")->IsActive(), on);
    }
}

TEST_F(FocusTest, AFieldKeepsItsTextWhileItHasTheFocus) {
    InputField* field = Layer(R"(<Object use="Kit/Field"><FocusControl enabled="false"/><FocusInputItem/></Object>)")
                            ->GetInChildren<InputField>();
    After(Key::Return);
    Input::Push({.kind = InputEvent::Kind::Text, .text = "Pip"});
    RunFrames();
    After(Key::Return);
    // Clearing the text from code does not last while the field has the focus: the typed text is
    // back after the next frames.
    field->SetText("");
    RunFrames();
    EXPECT_EQ(field->GetText(), "Pip");
}

TEST_F(FocusTest, AFieldGivesUpTheKeysWhenTheFocusGoesToAnotherLayer) {
    const InputField* field = Layer(R"(<Object use="Kit/Field"/>)")->GetInChildren<InputField>();
    After(Key::Return);
    ASSERT_TRUE(field->IsEditing());
    Layer(Control("A", "0 0") + Control("B", "200 0"), R"(PriorityLevel="1")");
    EXPECT_FALSE(field->IsEditing());
    // Had the field kept editing, it would still hold the keyboard and the arrow might not move
    // the focus in the new layer.
    EXPECT_EQ(After(Key::Right), "B");
}

TEST_F(FocusTest, AScrollViewMovesJustEnoughToShowTheFocusedRow) {
    ScrollView* view = Layer(R"(<Object size="300 250"><ScrollView content="#Rows"/><Object name="Rows" size="300 500">
        <Object each="y: -50 -150 -250 -350" name="Row{y}" anchor="top" at="0 {y}" size="300 100">
          <FocusScrollViewItem/><FocusScrollViewButton/>
        </Object></Object></Object>)")
                           ->GetInChildren<ScrollView>();
    // The view is 250 high and the rows are 100 each. The second Down reaches the row from 200 to
    // 300, so the offset becomes 300 - 250 = 50; the third needs 400 - 250 = 150. The first Up
    // finds its row already in view and moves nothing; the second aligns the row that starts at
    // 100.
    const std::pair<Key, float> steps[] = {
        {Key::Down, 0}, {Key::Down, 50}, {Key::Down, 150}, {Key::Up, 150}, {Key::Up, 100}};
    for (const auto& [key, offset] : steps) {
        After(key);
        RunFor(1);
        EXPECT_NEAR(view->Offset(), offset, 0.5f) << Focused();
    }
    // While the row keeps the focus, the list cannot be moved away from it.
    view->GlideTo(250, 0.1f);
    RunFor(1);
    EXPECT_NEAR(view->Offset(), 100, 0.5f);
}

TEST_F(FocusTest, TheArrowsReachTheLastCellOfARecyclingGrid) {
    for (const char* focus : {"<FocusGridCellItem/>", "<Button/><FocusControl/>"}) {
        Object* layer = Layer(fmt::format(R"(<Object size="300 400"><GridView cell="#Cell" across="1"/>
            <Object name="Cell" size="300 100">{}</Object></Object>)",
                                          focus));
        GridView* grid = layer->GetInChildren<GridView>();
        grid->Reset(20);
        RunFrames(8);
        for (int index = 1; index < 20; ++index) {
            After(Key::Down);
            RunFor(0.2f);
            // About four cells of 100 fit into the height of 400, and cell objects are reused for
            // other rows, so progress is checked by grid index and not by object. The assertion
            // ends the test at the first wrong step, as later steps depend on it.
            ASSERT_EQ(grid->IndexOf(FocusManager::Ins().CurrentFocusItem()->GetObject()), index) << focus;
        }
        Remove(layer);
    }
}

}  // namespace
