/*
 * Drives scroll views and grids with swipes, taps, the wheel and direct calls. A button as large
 * as the scrolled content shows whether a press counted as a click, and a list of bound indices
 * shows which cells a grid filled, and when. The view is 400 by 400 and centred on the origin, so
 * its edges lie at -200 and 200.
 */
#include "engine/ui/button.h"
#include "engine/ui/grid_view.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public support::EngineFixture {
protected:
    ScrollView* MakeView(const std::string& inside) {
        page = Make(R"(<Object><CanvasScaler/><Object size="400 400">)" + inside + "</Object></Object>");
        RunFrames();
        return page->GetInChildren<ScrollView>();
    }

    // The button covers the whole content, so a tap anywhere in the view would click it unless
    // scrolling claims the press. The offset can go up to 4400 - 400 = 4000.
    ScrollView* MakeLongButton() {
        ScrollView* view =
            MakeView(R"(<ScrollView content="#Row"/><Object name="Row" size="400 4400"><Button/></Object>)");
        page->GetInChildren<Button>()->onClick.Add(page, [this] { ++clicks; });
        return view;
    }

    GridView* MakeGrid(const std::string& fields) {
        MakeView(R"(<GridView cell="#Cell" )" + fields + R"(/><Object name="Cell" size="180 90"/>)");
        auto* grid = page->GetInChildren<GridView>();
        // Callers fill the grid only after this listener is in place, so the list holds the first
        // bindings too.
        grid->onBind.Add(page, [this](Object*, int index) { bound.push_back(index); });
        return grid;
    }

    // Moves 300 upwards in steps and lets go while still moving, so an offset beyond 300 can only
    // come from coasting.
    void Swipe() {
        Press({0, -150});
        for (float y = -120; y <= 150; y += 30) MovePointer({0, y});
        Release({0, 150});
    }

    static Vec2 Place(const Object* object) { return glm::round(object->Position() * DesignPixelsPerUnit); }

    Ref<Object> page;
    int clicks = 0;
    std::vector<int> bound;
};

TEST_F(ScrollViewTest, NeitherADragNorThePressThatStopsItClicks) {
    ScrollView* view = MakeLongButton();
    Swipe();
    RunFrames(5);
    EXPECT_GT(view->Offset(), 350);
    // This tap stops the coasting and is used up by that. The next one, at -300, lies below the
    // view, where the button is cut off.
    Tap({0, 0});
    EXPECT_FALSE(view->IsMoving());
    Tap({0, -300});
    EXPECT_EQ(clicks, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheWheelAndCodeMoveItAndAreReported) {
    ScrollView* view = MakeLongButton();
    float reported = 1;
    view->onValueChanged.Add(page, [&](float position) { reported = position; });

    MovePointer({0, 0});
    for (int notch = 0; notch < 2; ++notch) {
        Input::Push({InputEvent::Kind::Wheel, {0, -1}});
        RunFrames();
    }
    RunFor(0.5f);
    // Two notches move it by 160 each; the half second before lets the movement finish.
    EXPECT_FLOAT_EQ(view->Offset(), 320);

    // Position 0 is the end of the content, so its lower edge meets that of the view at -200.
    view->SetNormalizedPosition(0);
    EXPECT_NEAR(view->Content()->WorldRect().min.y * DesignPixelsPerUnit, -200, 0.01f);
    // Moving the content directly is noticed at the next frame: 1000 of 4000 is a quarter of the
    // way, and positions count down from 1, which gives 0.75.
    view->Content()->SetAnchoredPosition({0, 1000});
    RunFrames();
    EXPECT_FLOAT_EQ(reported, 0.75f);
}

TEST_F(ScrollViewTest, AGridBindsOnlyWhatComesIntoViewAndReusesItsCells) {
    GridView* grid = MakeGrid(R"(spacing="10")");
    grid->Reset(1001);
    // Two cells fit side by side (180 + 10 + 180), and rows are 100 apart, so four rows show:
    // indices 0 to 7.
    EXPECT_THAT(std::exchange(bound, {}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(Place(grid->CellAt(3)), Vec2(95, 55));

    grid->SetOffset(150);
    // The view now covers 150 to 550. Row 0 has left it, and rows 4 and 5 have come in.
    EXPECT_THAT(bound, ElementsAre(8, 9, 10, 11));
    EXPECT_EQ(grid->CellAt(0), nullptr);

    grid->SmoothScrollTo(501, 0.5f, 0.5f);
    RunFor(0.6f);
    // The upper edge of the cell lands on the middle of the view, which puts its centre 45 below.
    EXPECT_EQ(Place(grid->CellAt(501)), Vec2(95, -45));
    EXPECT_EQ(grid->IndexOf(grid->CellAt(501)), 501);
    // An index past the end stops at the last cell, 1000, which stands alone in the left column
    // with its lower edge at -200.
    grid->ScrollTo(5000);
    EXPECT_EQ(Place(grid->CellAt(1000)), Vec2(-95, -155));
    // At most five rows of two can show at once, so ten objects must do for all 1001 entries.
    EXPECT_LE(grid->Content()->Children().size(), 10u);
}

TEST_F(ScrollViewTest, AGridNeverBindsBeyondItsNewCount) {
    GridView* grid = MakeGrid(R"(horizontal="true" across="1" padding="20")");
    grid->Reset(50);
    grid->ScrollTo(30);
    // The cell starts 20 from the left edge, the padding, so its centre is at -200 + 20 + 90 =
    // -90.
    EXPECT_EQ(Place(grid->CellAt(30)), Vec2(-90, 0));

    bound.clear();
    // The view stands far beyond the new end. It has to go back to 0 before binding, or indices
    // that no longer exist would be bound.
    grid->SetCount(2);
    EXPECT_THAT(bound, ElementsAre(0, 1));
    EXPECT_EQ(grid->Offset(), 0);
    grid->Reset(0);
    // Cells without an entry may stay for reuse, but hidden.
    for (const Object* cell : grid->Content()->Children()) EXPECT_FALSE(cell->IsActive());
}

}  // namespace
}  // namespace engine
