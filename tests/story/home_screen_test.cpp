/*
 * Plays on the home screen in a running game and checks what appears there as the level rises or
 * the clock moves: buttons, locks, offers, dialogs that open by themselves and the jump to the
 * next level. The tests write the player's state straight into Services, then mostly cover the
 * board with a group and go back, since that return is when the board is expected to react.
 * Dialogs open on top of the board, so a test that goes on to tap the board closes them first.
 */
#include "activities/online_box/online_box_service.h"
#include "activities/sign_in/activity_service.h"
#include "activities/tasks/task_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/mall/limited_gift_item.h"
#include "story/home_screen/main_board.h"
#include "story/story_fixture.h"

namespace story {
namespace {

using playtest::FindControl;

class HomeScreen : public StoryFixture {
protected:
    // The level is set first, so that the return already finds it. The second's wait inside
    // ReturnFromPage leaves time for a dialog that opens with a delay.
    void ReachLevel(int level) {
        Services::Common->Level = level;
        ReturnFromPage();
    }
    // Goes back to the board's own group in one step, however many dialogs lie above it.
    void CloseDialogs() {
        framework::ModMenu::Ins()->BackTo(MainBoard::Group());
        Wait(1);
    }
};

TEST_F(HomeScreen, AFeatureArrivesAtItsLevelAndIntroducesItselfOnce) {
    const std::tuple<int, std::string_view, std::string_view> features[] = {
        {9, "Activity", "UI/ActivityDialog"}, {25, "LuckyDraw", "UI/LuckyDrawDialog"}, {40, "Wheel", "UI/SpinDialog"}};
    for (const auto& [level, button, dialog] : features) {
        SCOPED_TRACE(button);
        // One level short first, so 8, 24 and 39: this shows that it is the level itself that
        // brings the button.
        ReachLevel(level - 1);
        EXPECT_FALSE(FindControl(button));

        ReachLevel(level);
        EXPECT_TRUE(IsOpen(dialog));
        EXPECT_FALSE(FindControl("Level"));
        // Asked for while the introduction is open, the next level must not put its start dialog
        // on top of it.
        MainBoard::Ins()->AutoLevelClick();
        EXPECT_FALSE(IsOpen("UI/LevelStartDialog"));
        CloseDialogs();
        // Returns at the same level once more. The button stays, but the introduction must not
        // come back.
        ReachLevel(level);
        EXPECT_FALSE(IsOpen(dialog));

        Tap(button);
        EXPECT_TRUE(IsOpen(dialog));
        CloseDialogs();
    }
    EXPECT_TRUE(Services::OnlineBox->CanReceive());
}

// Its week has begun and today is signed, but the player has never been shown it.
TEST_F(HomeScreen, TheLoginEventIntroducesItselfAtItsLevelEvenWhenTodayIsSigned) {
    Services::Activity->SignIn();
    Services::Common->Level = economy::MiscConfig::Unlock_Activity;
    // Done by hand because ReturnFromPage waits a whole second and would run past the moment under
    // test: the dialog is still closed at 0.45 s and open by 0.55 s.
    framework::ModMenu::Ins()->Cover({"Plot/Block"}).BackThis();
    Wait(0.45f);
    EXPECT_FALSE(IsOpen("UI/ActivityDialog"));
    Wait(0.1f);
    EXPECT_TRUE(IsOpen("UI/ActivityDialog"));

    // The day's sign-in is looked at when the game starts, and not on the way back from a level.
    CloseDialogs();
    Wait(2);
    EXPECT_FALSE(IsOpen("UI/SignDialog"));
    ReturnFromPage();
    EXPECT_FALSE(IsOpen("UI/ActivityDialog"));

    // Only the Activity service was signed above, so a new start still brings up SignDialog, which
    // belongs to the other calendar.
    Restart();
    EXPECT_TRUE(session.WaitFor([] { return IsOpen("UI/SignDialog"); }, 1));
    CloseDialogs();
    Wait(2);
    EXPECT_FALSE(IsOpen("UI/ActivityDialog"));
}

TEST_F(HomeScreen, TheLoginEventsButtonGoesForGoodWithTheEvent) {
    Wait(1);
    EXPECT_FALSE(FindControl("Activity"));
    ReachLevel(10);
    EXPECT_TRUE(FindControl("Activity"));
    // Each turn signs one day and moves the clock on by 24 hours, so the test needs no number for
    // the event's length.
    while (!Services::Activity->ActivityFinished()) {
        Services::Activity->SignIn();
        MoveClock(24 * 3600);
    }
    // Level 11 is above the level at which the button was seen, so its absence comes from the
    // finished event and not from the level.
    ReachLevel(11);
    EXPECT_FALSE(FindControl("Activity"));
}

TEST_F(HomeScreen, AClosedFeatureSaysWhenItOpensAndOpensTheMomentItsTimeComes) {
    // Each opens as the game opens it, with no return to the home screen unless a level comes first.
    const std::tuple<std::string_view, std::string_view, std::string_view, engine::Action> features[] = {
        {"Decorate", "UI/DecorateDialog", "UI_MAINBOARD_ONBTNDECORATECLICK",
         [] {
             // The flag is set before the trigger, so that a listener that reads it finds the new
             // value.
             Services::House->isDecorateBtn = true;
             home::HouseService::OnDecorateBtn.Trigger();
         }},
        {"Rooms", "UI/SceneDialog", "UI_MAINBOARD_ONBTNSCENECLICK",
         [] {
             Services::House->isSceneBtn = true;
             home::HouseService::OnSceneBtn.Trigger();
         }},
        {"Tasks", "UI/EventRecordDialog", "UI_MAINBOARD_ONBTNTASKCLICK", [this] { ReachLevel(5); }},
        // The album waits for the story however far the levels have got.
        {"Album", "UI/AchievementDialog", "UI_MAINBOARD_ONBTNACHIEVEMENTCLICK", [] { Guides::CatCard(4); }},
    };
    // A lock that is missing counts as open, just like one that is hidden.
    const auto isLocked = [](std::string_view button) {
        const engine::Object* lock = MainBoard::Ins()->GetObject()->Find(fmt::format("{}/Lock", button));
        return lock && lock->IsActive();
    };
    // Level 4 is one short of the level 5 that opens Tasks in the table above.
    ReachLevel(4);
    Tap("Care");
    EXPECT_TRUE(isLocked("Care") && ShowsKey("UI_MAINBOARD_ONBTNTRAINCLICK"));

    // Three levels won make a daily task done, but its badge would call to a button that cannot act yet.
    for (int won = 0; won < 3; ++won) Services::Task->AddProgress(activities::TaskType::PassLevel);
    const engine::Object* taskBadge = MainBoard::Ins()->GetObject()->Find("Tasks/Calls/Badge");
    // IsActiveSelf is the badge's own switch, while IsActive also needs its parents to be on. The
    // badge is thus already lit but hidden from above, and the same object is looked at again
    // after Tasks has opened.
    ASSERT_TRUE(taskBadge && taskBadge->IsActiveSelf());
    EXPECT_FALSE(taskBadge->IsActive());

    for (const auto& [button, dialog, whenItOpens, open] : features) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(isLocked(button));
        Tap(button);
        EXPECT_FALSE(IsOpen(dialog));
        EXPECT_TRUE(ShowsKey(whenItOpens));
        open();
        // Enough for a trigger to take effect. The row for Tasks has already waited a second
        // inside ReachLevel.
        Wait(0.1f);
        EXPECT_FALSE(isLocked(button));
        Tap(button);
        EXPECT_TRUE(IsOpen(dialog));
        CloseDialogs();
    }
    EXPECT_TRUE(taskBadge->IsActive());
}

TEST_F(HomeScreen, OnlyTheNewestOfferKeepsItsBubble) {
    Services::Mall->SetStartFirstHeartGiftTime();
    economy::MallService::OnSpawnMainBoardGift.Trigger(economy::MallGiftType::FirstHeart);
    // The second starts while a level covers the home screen.
    const framework::UIGroup level = framework::ModMenu::Ins()->Cover({"Plot/Block"});
    Services::Common->SetLevel(12);
    level.BackThis();
    Wait(1);

    const auto bubbles = MainBoard::Ins()->GetObject()->GetAllInChildren<economy::LimitedGiftItem>();
    // Two offers have started by now, so a count of 1 means that the earlier bubble was taken
    // away.
    EXPECT_EQ(bubbles.size(), 1);
    Tap("Offer");
    EXPECT_TRUE(IsOpen("UI/BuyLimitedGiftDialog"));
}

TEST_F(HomeScreen, AWinLeadsStraightToTheNextLevelUnlessThereIsNews) {
    // The rows share one player, so their order matters. At level 9 the news includes the
    // activity's introduction, which is shown once and is used up by the time of level 13.
    for (const auto& [level, goesOn] : {std::pair{8, true}, {9, false}, {13, false}, {14, true}, {20, false}}) {
        Services::Common->Level = level;
        framework::ModMenu::Ins()->Cover({"Plot/Block"}).BackThis();
        MainBoard::Ins()->AutoLevelClick();
        EXPECT_EQ(IsOpen("UI/LevelStartDialog"), goesOn) << level;
        // Lets late dialogs arrive before closing, so that the next row starts from a bare board.
        Wait(1);
        CloseDialogs();
    }
}

}  // namespace
}  // namespace story
