/*
 * Operates the developer console as a player would, by keys, touches and clicks at fixed
 * positions, and checks its effect on the inventory and on the game beneath. Clicks are converted
 * from the console's units to the game's design units before they reach the session. The later
 * tests cover the finger gesture, the console's layout on differently shaped screens and an owner
 * without a window.
 */
#include "client/core/services.h"
#include "console/gm_menu.h"
#include "economy/inventory/common_service.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"

namespace {

using namespace console;
using namespace engine;
using economy::ItemType;

class ConsoleTest : public support::GameFixture {
protected:
    // In the console's units from the top left, on a screen that is 337 of them wide.
    static constexpr Vec2 PlayerPage{40, 538}, AddTenThousandCoins{192, 38}, TakeTenThousandCoins{302, 38};
    static constexpr Vec2 AddEverything{60, 122}, ClearEverything{60, 168}, ClosePage{168, 203};

    void Click(Vec2 at) {
        // One factor, taken from the heights, serves both axes. The console's visible height must
        // be current, or the clicks miss their buttons.
        session.Tap(at * (DesignSize.y / ClientGUI::Ins->VisibleSize.y));
        Frames(2);
    }
    void Touch(int fingers) {
        // The number of fingers travels in the x of the event's vector.
        Input::Push({InputEvent::Kind::Touches, Vec2(fingers, 0)});
        Frames(2);
    }
    static int Stock(ItemType kind) { return client::Services::Common->GetItemAmount(kind); }
};

TEST_F(ConsoleTest, ThePlayerPageChangesTheInventoryAndTheGameHearsNothing) {
    const int coins = Stock(ItemType::Coin), hammers = Stock(ItemType::Hammer);
    Press(Key::F1);
    Click(PlayerPage);
    Click(AddTenThousandCoins);
    EXPECT_EQ(Stock(ItemType::Coin), coins + 10'000);
    Click(TakeTenThousandCoins);
    // The first click undoes the gift, and the second asks for more than is left, so the count
    // must stop at 0.
    Click(TakeTenThousandCoins);
    EXPECT_EQ(Stock(ItemType::Coin), 0);
    Click(AddEverything);
    EXPECT_EQ(Stock(ItemType::Hammer), hammers + 1'000);

    // With the page closed, the same click must miss the button and leave the hammers alone.
    // Reopening the page makes it work.
    Click(ClosePage);
    Click(ClearEverything);
    EXPECT_GT(Stock(ItemType::Hammer), 0);
    Click(PlayerPage);
    Click(ClearEverything);
    EXPECT_EQ(Stock(ItemType::Hammer), 0);

    // The first Escape closes the console and must not reach the game, whose only screen stays the
    // main board. The second one does reach it.
    Press(Key::Escape);
    EXPECT_FALSE(ClientGUI::Ins->ShowGUI);
    EXPECT_THAT(playtest::OpenScreens(), testing::ElementsAre("UI/MainBoard"));
    Press(Key::Escape);
    EXPECT_TRUE(IsOpen("UI/ExitGameDialog"));
}

TEST_F(ConsoleTest, EveryChangeToThreeOrMoreFingersTogglesIt) {
    // Only a change of the count that ends at three or more toggles. The repeated 3 and the drop
    // to 2 leave the console open, the next 3 closes it, 4 opens it and the last 3 closes it.
    const std::pair<int, bool> steps[] = {{2, false}, {3, true}, {3, true}, {2, true},
                                          {3, false}, {4, true}, {3, false}};
    for (const auto& [fingers, shows] : steps) {
        Touch(fingers);
        EXPECT_EQ(ClientGUI::Ins->ShowGUI, shows) << fingers;
    }
}

// The 800 x 600 design area is centred on the screen, and the strip runs along the screen's bottom edge.
TEST_F(ConsoleTest, TheStripSpansTheScreenWhicheverSideOfTheDesignFillsIt) {
    using enum ClientGUI::ScreenFixMode;
    // At a fixed height, 1200 pixels show 600 units, so 2000 pixels show 1000, which is 100 beyond
    // the design on either side. At a fixed width the scale is 1.25, so 1200 units are visible in
    // height and the bottom edge lies 300 below 600.
    const std::tuple<ClientGUI::ScreenFixMode, Vec2, Rect> cases[] = {
        {FixedHeight, {2000, 1200}, {{-100, 500}, {900, 600}}},
        {FixedWidth, {1000, 1500}, {{0, 800}, {800, 900}}},
    };
    const GMMenu* menu = Scene::Get().SceneRoots().front()->GetInChildren<GMMenu>();
    for (const auto& [mode, screen, strip] : cases) {
        Engine::Get().SetScreenSize(screen);
        ClientGUI::Ins->ScreenMode = mode;
        ClientGUI::Ins->ChangeDesignResolution(800, 600);
        Press(Key::F1);
        EXPECT_EQ(menu->Window.WinRect, strip);
        // Hides the console again, so that the next case's F1 opens it.
        Press(Key::F1);
    }
}

TEST_F(ConsoleTest, AnOwnerWithoutAWindowOpensNothing) {
    struct Bare {
    } bare;
    AllowError("has no Window!");
    EXPECT_FALSE(ClientGUI::Ins->ShowWindow(&bare, false));
    EXPECT_TRUE(Logged("has no Window!"));
}

}  // namespace
