// The whole game, killed and robbed of its disk. --gtest_random_seed=N kills it at other moments.
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/storage/cipher_util.h"
#include "playtest/campaign.h"
#include "playtest/monkey.h"
#include "story/plot/plot_service.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"

namespace app {
namespace {

using namespace engine;
using client::Services;
using economy::ItemType;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int AnyLevel = economy::CommonService::MaxLevel;

std::map<std::string_view, int> Holdings() {
    std::map<std::string_view, int> held{{"Level", Services::Common->Level}};
    for (const auto& [name, kind] : EnumNames(ItemType{})) held[name] = Services::Common->GetItemAmount(kind);
    return held;
}

// Until the first hard level, every win is one star.
void ExpectOneStarForEachWin() {
    int stars = Services::Common->GetItemAmount(ItemType::MovePoint);
    for (const auto& [room, spent] : Services::Plot->RoomCurrentMovePoint) stars += spent;
    EXPECT_EQ(stars, Services::Common->Level - 1);
}

void Load(playtest::Session& session) {
    ASSERT_TRUE(session.WaitFor(Services::IsLoaded, 60));
}

class Mishap : public support::GameFixture {
protected:
    bool IsNewPlayer() const override { return true; }

    // Sets the game aside, and starts it again after `meddle` has been at its files.
    void RestartAfter(const Action& meddle) {
        Quit();
        meddle();
        Launch();
    }
};

TEST_F(Mishap, AKillNeitherLosesNorRepeatsAReward) {
    struct Killed {};
    RandomSource dice(GTEST_FLAG_GET(random_seed));
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        // Every other kill comes in the very frame in which something changes hands.
        int framesLeft = dice.Range(1, 2500);
        auto held = Holdings();
        session.AfterEachFrame([&] {
            if (!Services::IsLoaded()) return;
            const bool hasChanged = std::exchange(held, Holdings()) != Holdings();
            if (--framesLeft <= 0 && (hasChanged || round % 2 == 0)) throw Killed();
        });
        try {
            if (round % 3 == 2) playtest::Fidget(session, 60);
            playtest::Campaign(session, AnyLevel);
        } catch (const Killed&) {
            session.AfterEachFrame({});
        }
        session.Restart();
        Load(session);
        ASSERT_EQ(Holdings(), held);
        ExpectOneStarForEachWin();
    }
    playtest::Campaign(session, Services::Common->Level + 1);
    ExpectOneStarForEachWin();
}

TEST(KilledProcess, LeavesASaveThatIsWholeAndGoesOn) {
    const support::TemporaryFolder home;
    RandomSource dice(GTEST_FLAG_GET(random_seed));
    int reached = 1;
    for (std::uint64_t round = 0; round < 10; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            playtest::Session session({.home = home.Path(), .seed = round});
            playtest::Campaign(session, reached + 2);
            for (;;) pause();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(dice.Range(0, 400)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        playtest::Session session({.home = home.Path()});
        Load(session);
        ASSERT_FALSE(exists(home / "prefs.db.damaged-1"));
        EXPECT_GE(Services::Common->Level, std::exchange(reached, Services::Common->Level));
        ExpectOneStarForEachWin();
        playtest::ReturnHome(session);
    }
}

TEST_F(Mishap, AFullDiskIsToldAndKeepsTheLastGoodState) {
    playtest::Campaign(session, 2);
    Restart();
    Engine::Get().Prefs().Flush();
    const auto saved = Holdings();
    {
        const support::FullDisk full(0);
        Services::Common->ChangeItemAmount(ItemType::Coin, 500);
        Frames(1);
        Engine::Get().Prefs().Flush();
        EXPECT_TRUE(session.WaitFor([] { return ShowsKey("SAVE_WRITE_FAILED"); }, 30));
        session.Restart();
    }
    Load(session);
    EXPECT_EQ(Holdings(), saved);
}

TEST_F(Mishap, ATruncatedDatabaseIsSetAsideForTheLastGoodStart) {
    playtest::Campaign(session, 2);
    Restart();
    const auto saved = Holdings();
    RestartAfter([&] { resize_file(Home() / "prefs.db", file_size(Home() / "prefs.db") / 2); });
    EXPECT_TRUE(session.WaitFor([] { return ShowsKey("SAVE_COPY_RESTORED"); }, 30));
    EXPECT_TRUE(exists(Home() / "prefs.db.damaged-1"));
    EXPECT_EQ(Holdings(), saved);
    playtest::Campaign(session, 3);
}

TEST_F(Mishap, AGarbledEntryIsLoggedAndCostsNothingElse) {
    playtest::Campaign(session, 2);
    const auto saved = Holdings();
    const std::string name = framework::MD5Util::GetMD5("SavingPotInfo");
    AllowError("is damaged");
    RestartAfter([&] {
        Engine::Get().Prefs().SetString(name, "?garbled?");
        Engine::Get().Prefs().Flush();
    });
    EXPECT_TRUE(Logged("\"SavingPotInfo\" is damaged"));
    EXPECT_EQ(Engine::Get().Prefs().GetString(name + ".damaged"), "?garbled?");
    EXPECT_EQ(Holdings(), saved);
}

TEST_F(Mishap, ASecondCopyIsTurnedAwayAndTheFirstPlaysOn) {
    EXPECT_THAT([&] { playtest::Session({.home = Home()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    playtest::Campaign(session, 2);
}

TEST(ReadOnlyFolder, IsToldAtTheStart) {
    constexpr uid_t Nobody = 65534;
    const support::TemporaryFolder home;
    std::filesystem::permissions(home.Path(), std::filesystem::perms{0555});
    // Root writes anywhere.
    const bool wasRoot = geteuid() == 0 && seteuid(Nobody) == 0;
    EXPECT_THAT([&] { playtest::Session({.home = home.Path()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Progress cannot be saved in")));
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
}

}  // namespace
}  // namespace app
