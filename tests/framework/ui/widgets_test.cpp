/*
 * Builds small scenes from template text, or takes the shared screen frame, and checks widgets
 * through what a player would notice: which objects are active, where things stand and what a tap
 * reaches. Template text goes through Place, which returns the root object, and parts are then
 * looked up by name or by component type. State is changed through the widget's own calls or
 * through simulated taps. Frames are run by hand where a widget needs them, so an expectation with
 * no frame before it also checks that the change takes effect at once.
 */
#include "engine/text/text.h"
#include "framework/common/hooks.h"
#include "framework/ui/fit/screen_fit.h"
#include "framework/ui/widgets/bubble_spot.h"
#include "framework/ui/widgets/grey_tool.h"
#include "framework/ui/widgets/red_point.h"
#include "framework/ui/widgets/shapes.h"
#include "framework/ui/widgets/simple_scroller.h"
#include "framework/ui/widgets/toggles.h"
#include "support/stage_fixture.h"

namespace framework {
namespace {

using WidgetsTest = support::StageFixture;

TEST_F(WidgetsTest, ABadgeFollowsItsSourcesEvenWhileHidden) {
    bool task = false, pass = false;
    // The conditions capture the two locals by reference, so a later assignment changes the
    // answer, but the badges show it only after Refresh.
    UIRedPoint::AddCondition(RedPointType::DailyTask, [&] { return task; });
    UIRedPoint::AddCondition(RedPointType::EventRecord, [&] { return pass; });
    const Object* daily = Place(R"(<Object><UIRedPoint redPointType="DailyTask"/></Object>)");
    const Object* record = Place(R"(<Object><UIRedPoint redPointType="EventRecord"/></Object>)");
    EXPECT_FALSE(daily->IsActive() || record->IsActive());

    task = true;
    // Only DailyTask is refreshed, yet the EventRecord badge lights up too, although its own
    // condition is still false: it also answers for DailyTask.
    UIRedPoint::Refresh(RedPointType::DailyTask);
    EXPECT_TRUE(daily->IsActive() && record->IsActive());

    // Swaps the two sources in one step: pass becomes true and task false. The daily badge must go
    // out while the record badge stays lit on its own condition.
    pass = std::exchange(task, false);
    UIRedPoint::Refresh(RedPointType::DailyTask);
    EXPECT_FALSE(daily->IsActive());
    EXPECT_TRUE(record->IsActive());
}

// Looking over the screen and searching cost a walk and hundreds of tries, so they wait for a change; but whatever
// changes among the things it avoids, the bubble moves.
TEST_F(WidgetsTest, ABubbleStandsClearOfWhatChangesAndSearchesOnlyThen) {
    const Object* overlay = Place(R"(<Object size="1080 1920"/>)");
    Object* screen = Place(R"(<Object size="1080 1920">
        <Object name="Target" at="0 0" size="200 100"/>
        <Object name="Word" at="0 -900" size="300 60"><Button/></Object></Object>)");
    const Object& target = *screen->Find("Target");
    Object& word = *screen->Find("Word");
    BubbleSpot spot;
    const Vec2 size{800, 300};
    const auto place = [&] { return spot.Place(*overlay, screen, std::array{target.WorldRect()}, size, 20, {}); };
    // The position from Place is the height of the bubble's centre, so the bubble's rectangle is
    // rebuilt around {0, y} to compare it with a control.
    const auto covers = [&](float y, const Object& object) {
        return !Rect::Around({0, y}, size).Intersection(object.WorldRect()).IsEmpty();
    };
    const float first = place();
    // Half the target's height, the gap and half the bubble's height: 50 + 20 + 150 = 220.
    EXPECT_EQ(first, 220) << "the nearest place, on the side with more room";
    EXPECT_EQ(place(), first);
    RunFrames(3);
    EXPECT_EQ(place(), first);
    // Three calls so far with nothing changed between them, so the later two reuse the first
    // answer.
    EXPECT_EQ(spot.Searches(), 1);

    // Puts the word right at the bubble's centre, so the remembered place can no longer be right.
    word.SetLocalPosition({0, first});
    const float second = place();
    EXPECT_NE(second, first) << "a control moved under it";
    EXPECT_FALSE(covers(second, word));

    Object* more = Make(R"(<Object size="300 60"><Button/></Object>)", screen);
    more->SetLocalPosition({0, second});
    const float third = place();
    EXPECT_FALSE(covers(third, word) || covers(third, *more)) << "a control came under it";
    // Five calls but three searches: the first one, one after the move and one after the new
    // control.
    EXPECT_EQ(spot.Searches(), 3);
}

TEST_F(WidgetsTest, AControlAppearsWhenItsConfigurationArrives) {
    const Object* control = Place(R"(<Object><CustomControlBtn key="More"/></Object>)");
    RunFrames();
    EXPECT_FALSE(control->IsActive());
    // Replacing the hook alone changes nothing on screen; the control asks again when
    // configChanged is called, and is active without another frame.
    Hooks::Get().configFlag = [](const std::string& key) { return key == "More"; };
    Hooks::Get().configChanged();
    EXPECT_TRUE(control->IsActive());
}

// With show="true" a part appears when its condition holds; without it ShowByLang works the other
// way round and hides the part for the listed languages. The expectations rely on the tests
// running in a language other than zh and zht.
TEST_F(WidgetsTest, TemplatesShowPartsByLanguageOrByAnswer) {
    const Object* root = Place(R"(<Object>
        <Object name="NotChinese"><ShowByLang langs="zh zht"/></Object>
        <Object name="Chinese"><ShowByLang langs="zh zht" show="true"/></Object>
        <Object name="Swapped"><ShowByFunc invokeTarget="#Root" funcName="IsEnabled" show="true"/></Object>
        <Object name="Root"><SpriteSwapper/><ShowByFunc invokeTarget="#" funcName="IsThere"/></Object></Object>)");
    EXPECT_TRUE(root->Find("NotChinese")->IsActive());
    EXPECT_FALSE(root->Find("Chinese")->IsActive());
    EXPECT_FALSE(root->Find("Swapped")->IsActive());
    // A lone # as the target means the object itself, which is why the message names Root. A
    // function that cannot be found is reported rather than passed over.
    ExpectError("ShowByFunc: Root.IsThere not found!");
}

TEST_F(WidgetsTest, OneTabIsOpenAtATime) {
    // Shared is listed in the contents of both tabs. It has to stay visible through a switch, so
    // closing one tab must not hide what the newly opened one shows.
    const Object* root = Place(R"(<Object>
        <Object name="Cats" use="Kit/Tab" at="-200 0" contents="#CatList #Shared" on="true"/>
        <Object name="Rooms" use="Kit/Tab" at="200 0" contents="#RoomList #Shared"/>
        <Object name="{n}" each="n: CatList RoomList Shared" active="false"/></Object>)");
    // Gives the names of the active objects in a fixed order, each followed by a space, so one
    // comparison covers both what is shown and what is hidden.
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Cats/On", "Rooms/On", "CatList", "RoomList", "Shared"}) {
            if (root->Find(name)->IsActive()) names += fmt::format("{} ", name);
        }
        return names;
    };
    RunFrames();
    EXPECT_EQ(shown(), "Cats/On CatList Shared ");
    TapOn("Rooms");
    EXPECT_EQ(shown(), "Rooms/On RoomList Shared ");
    // Opening a tab from code must close the other one just as a tap does.
    root->Find("Cats")->Get<TabBtn>()->SetActive(true);
    EXPECT_EQ(shown(), "Cats/On CatList Shared ");
}

TEST_F(WidgetsTest, AGreyButtonTakesNoClicksUntilItIsEnabledAgain) {
    auto* button = Place(R"(<Object use="Kit/GreenButton"/>)")->Get<Button>();
    int clicks = 0;
    button->onClick.Add(button, [&] { ++clicks; });
    for (const bool enable : {false, true}) {
        // The second argument means enabled, despite the method's name: false greys the button,
        // true brings it back.
        GreyTool::SetBtnDisableGrey(button, enable);
        Tap({0, 0});
        // The count runs on over both rounds, so 1 at the end also shows that the tap on the grey
        // button was not delivered late.
        EXPECT_EQ(clicks, enable ? 1 : 0);
        EXPECT_EQ(GreyTool::IsGrey(button->GetObject()->Get<Image>()), !enable);
    }
}

// Writes the number into the Text on the cell's own root object, which is where the test below
// reads it back.
class NumberCell : public CellView<int> {
    void UpdateCell(const SimpleViewHolder& holder, const int& number) override {
        holder.root->Get<Text>()->SetText(std::to_string(number));
    }
};

TEST_F(WidgetsTest, AScrollerBindsItsCellsToTheList) {
    // The template refers to the cell class by this name, so it has to be registered before Place
    // reads the template.
    Types::Register<NumberCell>("NumberCell");
    auto* scroller = Place(R"(<Object size="100 200"><SimpleScroller cell="#Cell"/>
        <Object name="Cell" size="100"><Text/><NumberCell/></Object></Object>)")
                         ->Get<SimpleScroller>();
    scroller->SetDatas(std::vector{10, 11, 12, 13, 14, 15});
    // The view is 200 high and a cell 100, so two cells fit and scrolling to 4 brings 4 and 5 into
    // view. Item 5 holds 10 + 5 = 15.
    scroller->ScrollTo(4);
    RunFrames();
    EXPECT_EQ(scroller->CellAt(5)->Get<Text>()->GetText(), "15");
    // The new list is shorter than the position scrolled to, and no frame runs before the check:
    // cell 0 must exist and be bound again at once.
    scroller->SetDatas(std::vector{20});
    EXPECT_EQ(scroller->CellAt(0)->Get<Text>()->GetText(), "20");
    scroller->ClearActive();
    EXPECT_EQ(scroller->CellAt(0), nullptr);
}

TEST_F(WidgetsTest, ARingIsHitOnlyWhereItIsDrawn) {
    const auto* ring =
        Place(
            R"(<Object size="200"><CircleImage sprite="Common/Cloth" fill="false" thickness="40" fillPercent=".75"/></Object>)")
            ->Get<CircleImage>();
    // A size of 200 gives an outer radius of 100, and a thickness of 40 an inner one of 60. The
    // first three points lie about 78 from the centre, the third of them in the quarter that a
    // fill of .75 leaves out. {5, 5} is in the hole, and {-90, 90} is 127 away, inside the square
    // but outside the circle.
    const std::pair<Vec2, bool> cases[] = {
        {{55, 55}, true}, {{-55, -55}, true}, {{55, -55}, false}, {{5, 5}, false}, {{-90, 90}, false}};
    for (const auto& [point, hits] : cases) EXPECT_EQ(ring->Contains(point), hits) << point.x << " " << point.y;
}

TEST_F(WidgetsTest, TheGameAreaStretchesUpToItsLimitsAndBarsFillTheRest) {
    struct Case {
        IVec2 window;
        Vec2 area;
        float side, top;
    };
    const Ref<ScreenFit> fit = ScreenFit::Ins();
    // An edge that is not needed is switched off and may keep an old size, so it counts as 0.
    const auto depth = [](const Object* edge, int axis) { return edge->IsActive() ? edge->Size()[axis] : 0; };
    const Object* backdrop = ModMenu::Ins()->Overlay({"UI/AlphaBg"}).Objects().front();
    // The wide window is 1920 * 1920 / 1080 = 3413.3 units across; less 1440 and halved, that
    // gives bars of 986.7, rounded to 987. The tall one is 2520 high, and (2520 - 2338.56) / 2 =
    // 90.7 becomes 91. The other two windows fit the limits and need no bars.
    for (const Case& each : {Case{{1920, 1080}, {1440, 1920}, 987, 0}, Case{{540, 960}, {1080, 1920}, 0, 0},
                             Case{{1080, 2520}, {1080, 2338.56f}, 0, 91}, Case{{900, 1200}, {1440, 1920}, 0, 0}}) {
        SCOPED_TRACE(each.window.x);
        running->SetScreenSize(each.window);
        RunFrames();
        EXPECT_LT(glm::distance(fit->gameArea->Size(), each.area), 0.01f);
        EXPECT_LT(glm::distance(backdrop->Size(), each.area), 0.01f);
        EXPECT_EQ(Vec2(depth(fit->leftEdge, 0), depth(fit->rightEdge, 0)), Vec2(each.side));
        EXPECT_EQ(Vec2(depth(fit->topEdge, 1), depth(fit->bottomEdge, 1)), Vec2(each.top));
    }
}

TEST_F(WidgetsTest, TheSafeFrameShrinksPastANotchButABackdropDoesNot) {
    const Ref<ScreenFit> fit = ScreenFit::Ins();
    const Object* backdrop = ModMenu::Ins()->Overlay({"UI/AlphaBg"}).Objects().front();
    // The pairs are the lower and the upper corner, so the usable height is 1776 - 48 = 1728,
    // which is 0.9 of 1920.
    fit->SetDeviceSafeArea({{0, 48}, {1080, 1776}});
    RunFrames();
    EXPECT_FLOAT_EQ(fit->safeArea->LocalScale().x, 0.9f);
    // Scaled by 0.9, the frame must be larger to fill the same area: 1080 / 0.9 = 1200 and 1728 /
    // 0.9 = 1920.
    EXPECT_LT(glm::distance(fit->safeArea->Size(), Vec2(1200, 1920)), 0.01f);
    // The area's centre is at (48 + 1776) / 2 = 912, which is 48 below the screen's centre at 960.
    EXPECT_EQ(fit->safeArea->AnchoredPosition(), Vec2(0, -48));
    EXPECT_LT(glm::distance(backdrop->WorldRect().max, Camera::View().max), 0.001f);

    fit->bottomMargin = false;
    // The area is handed over again so that the changed margin counts. Without the bottom margin
    // it reaches from 0 to 1776, and its centre at 888 is 72 below the middle.
    fit->SetDeviceSafeArea({{0, 48}, {1080, 1776}});
    RunFrames();
    EXPECT_EQ(fit->safeArea->AnchoredPosition(), Vec2(0, -72));
}

}  // namespace
}  // namespace framework
