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
        session.Tap(at * (DesignSize.y / ClientGUI::Ins->VisibleSize.y));
        Frames(2);
    }
    void Touch(int fingers) {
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
    Click(TakeTenThousandCoins);
    EXPECT_EQ(Stock(ItemType::Coin), 0);
    Click(AddEverything);
    EXPECT_EQ(Stock(ItemType::Hammer), hammers + 1'000);

    Click(ClosePage);
    Click(ClearEverything);
    EXPECT_GT(Stock(ItemType::Hammer), 0);
    Click(PlayerPage);
    Click(ClearEverything);
    EXPECT_EQ(Stock(ItemType::Hammer), 0);

    Press(Key::Escape);
    EXPECT_FALSE(ClientGUI::Ins->ShowGUI);
    EXPECT_THAT(playtest::OpenScreens(), testing::ElementsAre("UI/MainBoard"));
    Press(Key::Escape);
    EXPECT_TRUE(IsOpen("UI/ExitGameDialog"));
}

TEST_F(ConsoleTest, EveryChangeToThreeOrMoreFingersTogglesIt) {
    const std::pair<int, bool> steps[] = {{2, false}, {3, true}, {3, true}, {2, true},
                                          {3, false}, {4, true}, {3, false}};
    for (const auto& [fingers, shows] : steps) {
        Touch(fingers);
        EXPECT_EQ(ClientGUI::Ins->ShowGUI, shows) << fingers;
    }
}

TEST_F(ConsoleTest, OnAWideScreenTheDesignAreaIsCentredAndTheStripSpansTheWidth) {
    Engine::Get().SetScreenSize({2000, 1200});
    Press(Key::F1);
    const GMMenu* menu = Scene::Get().SceneRoots().front()->GetInChildren<GMMenu>();
    EXPECT_EQ(menu->Window.WinRect, (Rect{{-100, 500}, {900, 600}}));
}

TEST_F(ConsoleTest, AnOwnerWithoutAWindowOpensNothing) {
    struct Bare {
    } bare;
    AllowError("has no Window!");
    EXPECT_FALSE(ClientGUI::Ins->ShowWindow(&bare, false));
    EXPECT_TRUE(Logged("has no Window!"));
}

}  // namespace
