/*
 * Checks the guides that lead a player around the home screen: when one starts, what it lets the
 * player press, and how it gives way to dialogs, lessons and other guides. Tests start a guide
 * directly, through a plot, or by making it due and calling ReturnFromPage; FollowGuide then plays
 * it to the end. One guide runs at a time, shown as a template with its type and step number over
 * the other screens. Finished guides are recorded in the services, and some tests launch again to
 * see that the record lasts.
 */
#include "activities/friend/friend_service.h"
#include "activities/tasks/task_service.h"
#include "client/dialogs/setting_dialog.h"
#include "engine/ui/button.h"
#include "playtest/campaign.h"
#include "story/guide/block_click.h"
#include "story/home_screen/main_board.h"
#include "story/story_fixture.h"

namespace story {
namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using enum GuideType;

class GuideTest : public StoryFixture {
protected:
    static void FinishATask() {
        while (!Services::Task->ShowRedPoint()) Services::Task->AddProgress(activities::TaskType::PassLevel);
    }
    static void FinishTheLivingRoom() {
        // The slots are looked up in the current room, so the living room must be the current one
        // when this is called.
        for (int slot = 301; slot <= 306; ++slot) {
            for (int variant = 0; variant < 3; ++variant)
                Services::House->CurrentRoom().GetDecorate(slot).Unlock(variant, true);
        }
    }

    // A step's bubble stands beside its control and hides neither that nor what players were found looking for
    // under it: a dialog's title, the decorating tabs, the start dialog's boosters and the photo and free buttons.
    static void ExpectBubbleBesideControl() {
        // The step is taken from the top of the plot layer, so that layer must have something on
        // it.
        const Object* overlay = framework::ModPlot::Ins()->CurrentGroup().Objects().back();
        const auto* step = overlay->Get<BlockClick>();
        // Some steps point at no control, and then there is nothing for the bubble to stand
        // beside.
        if (!step || !step->Control()) return;
        const Rect bubble = overlay->Find("Bubble")->WorldRect();
        const auto covers = [&](const Object& object) { return !bubble.Intersection(object.WorldRect()).IsEmpty(); };
        EXPECT_FALSE(covers(*step->Control()));
        // Cutting the bubble to the overlay changes nothing only if it lies wholly inside.
        EXPECT_EQ(bubble.Intersection(overlay->WorldRect()), bubble) << "off the screen";
        // Names are compared by their beginning, so "Photo" also stands for longer names that
        // start with it.
        constexpr std::string_view keptClear[] = {"Title", "Tab",        "Cross", "Rainbow",
                                                  "Bomb",  "ExtraMoves", "Photo", "FreeDiamonds"};
        for (const Object* screen : framework::ModMenu::Ins()->CurrentGroup().Objects()) {
            for (const auto* button : screen->GetAllInChildren<engine::Button>()) {
                const Object& object = *button->GetObject();
                const bool matters =
                    std::ranges::any_of(keptClear, [&](auto name) { return object.Name().starts_with(name); });
                if (matters) EXPECT_FALSE(covers(object)) << object.Path();
            }
            // Titles are not buttons, so the loop above misses them; hidden ones are passed over.
            if (const Object* title = screen->Find("Ribbon/Title"); title && title->IsActive()) {
                EXPECT_FALSE(covers(*title)) << title->Path();
            }
        }
    }

    // Presses whatever each step allows, and checks that all of them show in turn and allow nothing else.
    void FollowGuide(GuideType type) {
        // Steps count from 1, and the number of them is looked up by the guide's type.
        for (int step = 1; step <= Guides::GuideStepCount.at(static_cast<size_t>(type)); ++step) {
            SCOPED_TRACE(Guides::StepTemplate(type, step));
            Until(Guides::StepTemplate(type, step));
            Wait(1);
            const std::vector<playtest::Control> controls = playtest::ReachableControls();
            ASSERT_FALSE(controls.empty());
            // The settings button belongs to the home screen, so finding it would mean that the
            // step lets other presses through.
            EXPECT_FALSE(playtest::FindControl("Settings"));
            ExpectBubbleBesideControl();
            // The last reachable control is the one pressed.
            const Vec2 at = controls.back().at;
            // The toy's last step waits until the toy is moved.
            if (type == ObtainToy && step == 3) {
                // Holding still for 0.7 seconds must not finish the step; only the drag, 200 to
                // the left, may do so.
                session.Hold(at, 0.7f);
                EXPECT_TRUE(Guides::InGuide(type, step)) << "a press is not a move";
                session.Drag(at, at + Vec2(-200, 0));
            } else {
                session.Tap(at);
            }
            EXPECT_FALSE(Guides::InGuide(type, step));
            // The reward opens over the home screen and has to be closed before the next step can
            // be followed.
            if (IsOpen("UI/DecorateReward")) Tap("Close");
        }
        EXPECT_FALSE(Guides::InAnyGuide());
    }
};

TEST_F(GuideTest, OnlyTheCurrentStepAnswersAndHidingItDoesNotShowTheNext) {
    int finished = 0;
    Guides::StartGuide(ObtainMovePoint, [&] { ++finished; });
    // Step 1 is the current one, so ending step 2 and asking for a step of another guide must both
    // be refused and change nothing on screen.
    EXPECT_FALSE(Guides::HideGuide(ObtainMovePoint, 2));
    EXPECT_FALSE(Guides::CheckGuide(ObtainToy, 1));
    EXPECT_THAT(StoryScreens(), ElementsAre("Plot/Guide/ObtainMovePoint_1"));

    EXPECT_TRUE(Guides::HideGuide(ObtainMovePoint, 1));
    // The wait shows that ending a step does not bring up the next by itself; CheckGuide has to
    // ask for it.
    Wait(1);
    EXPECT_THAT(StoryScreens(), ElementsAre());
    EXPECT_TRUE(Guides::CheckGuide(ObtainMovePoint, 2));
    // Step 2 has been asked for but its template is not up yet, and until then only the block
    // holds back presses.
    EXPECT_THAT(StoryScreens(), ElementsAre("Plot/Block"));

    // Ended before it has shown, a step must not come up later.
    for (const int step : {2, 3, 4, 4}) Guides::HideGuide(ObtainMovePoint, step);
    Wait(1);
    EXPECT_THAT(StoryScreens(), ElementsAre());
    EXPECT_EQ(finished, 1);
}

TEST_F(GuideTest, TheFirstStarsBubblesLeaveTheBoostersAndTheMissionsTitleInSight) {
    Guides::StartGuide(ObtainMovePoint, {});
    for (const auto& [step, control] : {std::pair(1, "Level"), std::pair(2, "Play"), std::pair(3, "Missions")}) {
        SCOPED_TRACE(step);
        Until(Guides::StepTemplate(ObtainMovePoint, step));
        Wait(1);
        ExpectBubbleBesideControl();
        Tap(control);
        // "Play" leads away from the home screen, where the control of step 3 is.
        if (step == 2) MainBoard::BackToHome();
    }
    Until(Guides::StepTemplate(ObtainMovePoint, 4));
    Wait(1);
    ExpectBubbleBesideControl();
}

TEST_F(GuideTest, AGuideThatIsReplacedLeavesNothingBehind) {
    Guides::StartGuide(ObtainToy, [] { ADD_FAILURE() << "the replaced guide went on"; });
    Wait(0.5f);
    // Two guides replace the toy's in quick succession. After the long wait only the last may be
    // on screen, and the callback of the first must not have run.
    Guides::TaskGuide(1);
    Guides::RoomGuide(1);
    Wait(4);
    EXPECT_THAT(StoryScreens(), ElementsAre("Plot/Guide/RoomGuide_1"));
}

TEST_F(GuideTest, AStepStandsAsideWhileADialogCoversItsControl) {
    Guides::StartGuide(ObtainMovePoint2, {});
    // The dialog is opened, closed and opened again, so the step has to stand aside and return
    // more than once.
    client::SettingDialog::Show();
    Tap("Close");
    client::SettingDialog::Show();
    Wait(1);
    // The first press closes the dialog; the second finds the step back in charge.
    for (int press = 0; press < 2; ++press) {
        Press(engine::Key::Escape);
        Wait(1);
        EXPECT_THAT(playtest::OpenScreens(), ElementsAre("UI/MainBoard", "Plot/Guide/ObtainMovePoint2_1"));
    }
    const std::vector<playtest::Control> controls = playtest::ReachableControls();
    // With the step back in charge, its own control must be the only one that can be reached.
    ASSERT_EQ(controls.size(), 1);
    EXPECT_EQ(controls.front().object->Name(), "Level");
}

// Level 15's lesson on the start dialog asks for a booster while the first stars' guide asks for the start button.
TEST_F(GuideTest, AStepStandsAsideWhileALessonOnItsScreenAsksForAnotherControl) {
    Services::Common->Level = 15;
    Guides::StartGuide(ObtainMovePoint, {});
    Wait(1);
    Tap("Level");
    Until(Guides::StepTemplate(ObtainMovePoint, 2));
    Wait(1);
    const auto reachable = [] {
        std::vector<std::string> names;
        for (const playtest::Control& control : playtest::ReachableControls()) names.push_back(control.object->Name());
        return names;
    };
    // The lesson goes first: only the booster answers. Once it is tapped the guide's "Play" is the
    // only control, and the guide is still at step 2 because it was waiting all along.
    EXPECT_THAT(reachable(), ElementsAre("Cross"));
    Tap("Cross");
    Wait(1);
    EXPECT_THAT(reachable(), ElementsAre("Play"));
    EXPECT_TRUE(Guides::InGuide(ObtainMovePoint, 2));
}

TEST_F(GuideTest, AGuideWaitsUntilItCanBeFollowedAndForItsTurn) {
    FinishATask();
    // The task is ready but level 4 is too early for its guide, which comes at level 5.
    Services::Common->Level = 4;
    ReturnFromPage();
    EXPECT_FALSE(Guides::InAnyGuide());

    // Cat care is due too, but the room has no cat.
    Services::Common->Level = 20;
    FinishTheLivingRoom();
    ReturnFromPage();
    EXPECT_THAT(StoryScreens(), ElementsAre("Plot/Guide/TaskGuide_1"));

    // The cat makes cat care due as well, but a guide already on show must keep its place.
    Adopt(102);
    ReturnFromPage();
    EXPECT_THAT(StoryScreens(), ElementsAre("Plot/Guide/TaskGuide_1"));
}

TEST_F(GuideTest, ASecondGuideThatIsDueFollowsTheFirstWithoutAnotherLevel) {
    FinishATask();
    Services::Common->Level = 5;
    // The unlocked and finished room makes the room guide due together with the one for tasks,
    // which goes first.
    Services::House->CurrentRoom().Unlock();
    FinishTheLivingRoom();
    ReturnFromPage();
    FollowGuide(TaskGuide);
    // Going home is enough to bring the second guide; the level stays at 5.
    MainBoard::BackToHome();
    FollowGuide(RoomGuide);
}

TEST_F(GuideTest, TheGuidesOfThePlotsCanBeFollowedAgainWhenAPlotIsReplayed) {
    Services::House->CurrentRoom().Unlock();
    // UnlockRoom has to come last, since it makes the bedroom current while the two before it are
    // followed in the living room.
    for (const GuideType type : {ObtainToy, ObtainSoft, UnlockRoom}) {
        RunPlot({Step(PlotAction::Guide, "GuideId", static_cast<int>(type))});
        FollowGuide(type);
    }
    EXPECT_EQ(Services::House->FreeToy().InRoom(), LivingRoom);
    EXPECT_EQ(Services::House->GetRoomInfo(LivingRoom).GetDecorate(306).UsingIndex(), 2);
    EXPECT_EQ(Services::House->CurrentRoom().RoomId, Bedroom);

    // Back in the first plot's room, the toy and the soft furnishing are already there. The guides
    // run again regardless, and must let the player get home and leave nothing running.
    PlotRunner::GoToRoomOf(Services::Plot->GetPlot(1));
    for (const GuideType type : {ObtainToy, ObtainSoft}) {
        RunPlot({Step(PlotAction::Guide, "GuideId", static_cast<int>(type))});
        playtest::ReturnHome(session);
        EXPECT_FALSE(Guides::InAnyGuide());
    }
}

TEST_F(GuideTest, CatCare) {
    Adopt(102);
    Services::Common->Level = 20;
    ReturnFromPage();
    FollowGuide(CatTrain);
    // The flag is read after a new launch, so it must have been saved and not just set.
    Launch();
    EXPECT_TRUE(Services::Common->CatTrain);
}

TEST_F(GuideTest, DailyTasks) {
    FinishATask();
    Services::Common->Level = 5;
    ReturnFromPage();
    FollowGuide(TaskGuide);
    Launch();
    EXPECT_TRUE(Services::Task->TaskGuide);
}

TEST_F(GuideTest, TheFirstPostcard) {
    // Only Biscuit shows the letter by himself.
    Adopt(104);
    Services::Common->Level = 6;
    ReturnFromPage();
    // The level and a cat are not enough for this guide; it needs the friend generated below.
    EXPECT_FALSE(Guides::InAnyGuide());

    Services::Friend->GenerateANewFriend();
    ReturnFromPage();
    FollowGuide(CatCard);
    EXPECT_TRUE(Services::Friend->CatCard);
    EXPECT_FALSE(Services::Friend->IsFirstOutCard);
}

TEST_F(GuideTest, TheFirstFinishedRoomEvenBeforeAnyPostcard) {
    Services::House->CurrentRoom().Unlock();
    FinishTheLivingRoom();
    ReturnFromPage();
    FollowGuide(RoomGuide);
    EXPECT_TRUE(Services::House->RoomGuide);

    // With no postcard yet, opening the cards tab must not start the postcard guide.
    Tap("CardsTab");
    Wait(1);
    EXPECT_FALSE(Guides::InAnyGuide());
}

}  // namespace
}  // namespace story
