/*
 * Plays the game with the keys of a remote control and with a virtual game pad, and checks where
 * the focus goes. The key tests push keys through the fixture and then compare the focused
 * control, the open screen or the state of the board. The game pad test works the other way round:
 * the window's loop blocks the test body, so a routine inside the game presses the buttons, notes
 * what it sees and ends the loop. The waits before the first key let a screen settle, as the focus
 * is only meaningful then.
 */
#include <SDL.h>

#include "activities/achievements/achievement_dialog.h"
#include "client/dialogs/cd_key_dialog.h"
#include "client/dialogs/setting_dialog.h"
#include "engine/core/random.h"
#include "engine/system/window.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/dialogs/waiting.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/home_screen/main_board.h"
#include "television/television_fixture.h"

namespace {

using namespace framework;
using match3::Board;

using RemotePlayTest = support::TelevisionFixture;

TEST_F(RemotePlayTest, TheFocusReturnsToTheControlThatOpenedADialog) {
    Wait(0.5f);
    EXPECT_EQ(FocusedName(), "Level");
    // The focus starts on Level, so finding it on Settings at the end shows that it went back to
    // the opener and not to the default.
    FocusManager::Ins().Focus(story::MainBoard::Ins()->GetObject()->Find("Settings")->Get<FocusItem>());
    Push(Key::Return);
    Until("UI/SettingDialog");
    Wait(0.5f);
    Push(Key::Escape);
    // If the same press also reached the home screen, it would open the exit dialog there.
    EXPECT_FALSE(IsOpen("UI/ExitGameDialog")) << "one press of Back is one step back";
    EXPECT_EQ(FocusedName(), "Settings");
}

TEST_F(RemotePlayTest, OkDoesNotPressThroughWhatHoldsThePointerOff) {
    Wait(0.5f);
    WaitTip::Show();
    // The same key is pushed with and without the wait tip, so the tip alone accounts for the
    // difference.
    Push(Key::Return);
    EXPECT_FALSE(IsOpen("UI/LevelStartDialog"));
    WaitTip::Hide();
    Push(Key::Return);
    EXPECT_TRUE(IsOpen("UI/LevelStartDialog"));
}

TEST_F(RemotePlayTest, ATextFieldHasTheKeysFromOneOkToTheNext) {
    client::CDKeyDialog::Show();
    Wait(1);
    Push(Key::Up);
    const InputField* field = Focused()->GetObject()->Get<InputField>();
    ASSERT_TRUE(field);
    Push(Key::Return);
    session.Type("AC");
    // While the field is edited, Left moves the caret between A and C and not the focus, so B
    // lands there and the text becomes ABC. Down must not leave the field either; the second OK
    // ends the editing.
    Push(Key::Left);
    session.Type("B");
    Push(Key::Down);
    Push(Key::Return);
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(field->GetText(), "ABC");
    EXPECT_EQ(Focused()->GetObject(), field->GetObject());
}

TEST_F(RemotePlayTest, TheArrowsReachTheEndOfAListAndThenLeaveIt) {
    activities::AchievementDialog::Show();
    Tap("CardsTab");
    Wait(1);
    const ScrollView* list = ModMenu::Ins()->GetObject()->GetInChildren<ScrollView>();
    ASSERT_TRUE(list);
    // More presses than it takes to get to the end. A normalized position of 0 is the end of the
    // list, an offset of 0 its beginning.
    for (int presses = 0; presses < 25; ++presses) Push(Key::Down);
    EXPECT_GT(list->Offset(), 0);
    EXPECT_NEAR(list->NormalizedPosition(), 0, 0.01f);
    for (int presses = 0; presses < 25; ++presses) Push(Key::Up);
    EXPECT_EQ(list->Offset(), 0);
    // Once at the top, further presses of Up have to carry the focus out of the list.
    EXPECT_FALSE(Focused()->GetObject()->GetInParents<ScrollView>());
}

// The first level's lesson asks for the piece in cell 10 to go down.
TEST_F(RemotePlayTest, APieceIsPickedUpWithOkAndSwappedWithAnArrow) {
    OpenLevel(1);
    // The lesson first shows a text with a Next control. The cursor on the board gets the focus
    // after OK there.
    ASSERT_TRUE(session.WaitFor([] { return FocusedName() == "Next"; }, 10));
    Wait(0.5f);
    Push(Key::Return);
    Wait(1);
    ASSERT_EQ(FocusedName(), "Cursor");

    const int moves = Board::Ins()->moveLeft;
    // Cells are counted seven to a row from zero, so 10 is row 1, column 3.
    const auto cellAt = [](int order) { return Board::Ins()->GetNode(order / 7, order % 7)->Position(); };
    // The two steps left and the two right cancel out, so the cursor ends one cell up from where
    // it began.
    for (const Key arrow : {Key::Left, Key::Left, Key::Right, Key::Right, Key::Up}) Push(arrow);
    ASSERT_LT(glm::distance(Focused()->GetFocusPos(true), cellAt(10)), 0.01f);
    Push(Key::Return);
    Push(Key::Down);
    Wait(1);
    // Only an accepted swap costs a move, so this shows that OK and Down together moved the piece.
    EXPECT_EQ(Board::Ins()->moveLeft, moves - 1);
}

TEST_F(RemotePlayTest, RandomKeysNeverLeaveThePlayerWithoutAControl) {
    constexpr Key Keys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Return, Key::Return, Key::Escape};
    // The fixed seed gives the same keys on every run, so a failure can be repeated.
    RandomSource random(5);
    for (int presses = 0; presses < 400; ++presses) {
        const Key key = Keys[random.Range(0, static_cast<int>(std::size(Keys)))];
        // OK in the exit dialog could end the game, so Back answers it there. The random key is
        // drawn all the same.
        Push(IsOpen("UI/ExitGameDialog") ? Key::Escape : key);
        ASSERT_TRUE(session.WaitFor([] { return Focused() && Focused()->IsActive(); }, 20))
            << testing::PrintToString(playtest::OpenScreens());
    }
}

class NewPlayerRemoteTest : public support::TelevisionFixture {
    bool IsNewPlayer() const override { return true; }
};

TEST_F(NewPlayerRemoteTest, OkAloneLeadsThroughTheOpeningAndItsGuidesToTheFirstLevel) {
    // Stops at the first sight of the board, after at most 300 presses.
    for (int presses = 0; presses < 300 && !IsOpen("UI/GameBoard"); ++presses) Push(Key::Return);
    EXPECT_TRUE(IsOpen("UI/GameBoard")) << testing::PrintToString(playtest::OpenScreens()) << FocusedName();
}

// The window's own loop runs here, and a routine in the game holds the pad.
class GamePadTest : public support::TelevisionFixture {
protected:
    // Settles after the press and again after the release, so the game gets frames in which to see
    // each of them.
    Routine Hit(SDL_GameControllerButton button) {
        for (const int state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(pad, button, state);
            co_await Settle();
        }
    }
    Routine Tilt(SDL_GameControllerAxis axis, Sint16 value) {
        // Returns the stick to the middle afterwards, or it would count as held during the next
        // input.
        for (const Sint16 tilt : {value, Sint16(0)}) {
            SDL_JoystickSetVirtualAxis(pad, axis, tilt);
            co_await Settle();
        }
    }
    static Routine Settle() {
        for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
        // Waits by the real clock as well as by frames, since the window's loop runs here and not
        // the session's.
        co_await RealSeconds(0.1f);
    }

    Routine Play() {
        co_await Settle();
        // Attached while the loop is already running, so the pad arrives like one that is plugged
        // in during play. It gets as many axes and buttons as SDL's enums have, so their values
        // serve as indices in Hit and Tilt.
        pad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                         SDL_CONTROLLER_BUTTON_MAX, 0));
        co_await Settle();
        seen.push_back(FocusedName());
        co_await Hit(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        seen.push_back(FocusedName());
        // The lowest value on this axis is up, so the focus returns from Sound to Music.
        co_await Tilt(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
        seen.push_back(FocusedName());
        co_await Hit(SDL_CONTROLLER_BUTTON_B);
        seen.push_back(playtest::OpenScreens().back());
        co_await Hit(SDL_CONTROLLER_BUTTON_A);
        seen.push_back(playtest::OpenScreens().back());
        // Without this the window's loop would not return to the test.
        Engine::Get().RequestQuit();
    }

    // Set by Play, and needed by Hit and Tilt, which may run only after that.
    SDL_Joystick* pad = nullptr;
    std::vector<std::string> seen;
};

TEST_F(GamePadTest, TheCrossAndTheStickMoveTheFocusAndTwoButtonsAreOkAndBack) {
    Wait(0.5f);
    client::SettingDialog::Show();
    Wait(1);
    // An offscreen window never has the keyboard's focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Window window("Game pad", Window::Kind::Offscreen);
    // Has to come before Run, which holds the test until Play asks to quit.
    ModMenu::Ins()->Start(Play());
    window.Run(Engine::Get());
    EXPECT_THAT(seen, testing::ElementsAre("Music", "Sound", "Music", "UI/MainBoard", "UI/LevelStartDialog"));
}

}  // namespace
