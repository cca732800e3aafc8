/*
 * Starts, pauses, crashes and restarts the game and checks which state comes back. The tests
 * change values through the services or EncryptedPrefs, end the run with Quit(), Restart() or a
 * bare Launch(), and read the values again afterwards. Spoiled tables and save files show that a
 * failed start is reported without costing the player the stored progress.
 */
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localization.h"
#include "support/game_fixture.h"

namespace app {
namespace {

using namespace client;
using namespace framework;
using economy::ItemType;
using StartUpTest = support::GameFixture;

// Writes an entry of its own in each save, before it may throw, so a save that took such writes
// for new changes would repeat itself.
struct CountingService : IService {
    void Load() override {}
    void Save() override {
        ++saves;
        EncryptedPrefs::SetInt("Saves", saves);
        if (fails) throw std::runtime_error("spilt milk");
    }

    int saves = 0;
    bool fails = false;
};

TEST_F(StartUpTest, StartsWithTheBuildConfigurationInTheStoredLanguage) {
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(Client::Ins->Config.TaviGameAppID, "biscuit-lane");
    EncryptedPrefs::SetString("lang", "ZHT");
    Restart();
    EXPECT_EQ(Localization::Language(), LanguageEnum::zht);
}

TEST_F(StartUpTest, SavesOnPauseEveryMinuteAndAfterAMarkDespiteAFailingService) {
    // The failing service is registered first, so `later` shows whether the saving goes on past an
    // exception.
    Ref<CountingService> failing, later;
    Services::AddService(failing);
    Services::AddService(later);
    failing->fails = true;
    AllowError("spilt milk");

    EncryptedPrefs::SetBool("Bought", true);
    Frames(5);
    EXPECT_EQ(later->saves, 1) << "a service's own writes must not ask for another save";
    Engine::Get().SetPaused(true);
    Engine::Get().SetPaused(false);
    EXPECT_GE(later->saves, 2);

    Frames(5);
    Services::Common->Evaluation = true;
    // Passes the one-minute mark. Launch() follows without a Quit(), so the flag has to come from
    // a save made by then.
    Wait(61);
    Launch();
    EXPECT_TRUE(Services::Common->Evaluation);
}

TEST_F(StartUpTest, GoodsSurviveACrashRightAfterTheirFrame) {
    Services::Common->ChangeItemAmount(ItemType::Diamond, 70);
    Frames(1);
    Launch();
    EXPECT_EQ(Services::Common->GetItemAmount(ItemType::Diamond), 70);
}

TEST_F(StartUpTest, AFailedLoadIsToldAndOverwritesNothing) {
    Services::Common->ChangeItemAmount(ItemType::Coin, 500);
    Quit();

    AllowError("ItemUnlockData lists 301 twice");
    // The bad table is mounted after the restart and before any frame runs, so the load meets it.
    session.Restart();
    Assets::Mount(
        {{"resources/ItemUnlockData.txt", R"([{"ItemType":301,"UnLockLevel":1},{"ItemType":301,"UnLockLevel":2}])"}});
    // Long enough for the save of every minute to fall due, which must not replace the 500 coins
    // with an unloaded state.
    Wait(61);
    EXPECT_TRUE(ShowsKey("SAVE_LOAD_FAILED"));
    EXPECT_FALSE(IsOpen("UI/MainBoard"));

    Restart();
    EXPECT_EQ(Services::Common->GetItemAmount(ItemType::Coin), 500);
}

TEST_F(StartUpTest, ARestoredSaveIsToldToThePlayer) {
    Quit();
    ASSERT_TRUE(WriteFile(Home() / "prefs.db", std::string(5000, '?')));
    Launch();
    Wait(1);
    EXPECT_TRUE(ShowsKey("SAVE_COPY_RESTORED"));
}

TEST_F(StartUpTest, RestartingMakesANewClientAndKeepsTheServices) {
    const Ref<Client> first = Client::Ins;
    const Ref<economy::CommonService> common = Services::Common;
    common->OwnId = 104;

    first->RestartGame();
    Wait(1);
    // The test still holds this Ref, yet it must read as empty once the old client is destroyed.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
    EXPECT_EQ(Services::Common, common);
    EXPECT_EQ(common->OwnId, 104);
}

}  // namespace
}  // namespace app
