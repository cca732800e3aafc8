// The whole game, killed and robbed of its disk. --gtest_random_seed=N kills it at other moments.
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/storage/cipher_util.h"
#include "framework/storage/encrypted_prefs.h"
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

// Serves as the campaign's goal where a kill, and not the goal, is meant to end the play.
constexpr int AnyLevel = economy::CommonService::MaxLevel;

// The level sits in the same map as the item amounts, so one comparison with == covers progress
// and goods together.
std::map<std::string_view, int> Holdings() {
    std::map<std::string_view, int> held{{"Level", Services::Common->Level}};
    for (const auto& [name, kind] : EnumNames(ItemType{})) held[name] = Services::Common->GetItemAmount(kind);
    return held;
}

// Until the first hard level, every win is one star.
void ExpectOneStarForEachWin() {
    // A star is either still in hand or already spent on a room, so both are added up. At level 4,
    // one star in hand and two spent make 3, which is 4 - 1.
    int stars = Services::Common->GetItemAmount(ItemType::MovePoint);
    for (const auto& [room, spent] : Services::Plot->RoomCurrentMovePoint) stars += spent;
    EXPECT_EQ(stars, Services::Common->Level - 1);
}

// A failed ASSERT_TRUE returns from this function alone; the calling test runs on with the failure
// recorded.
void Load(playtest::Session& session) {
    ASSERT_TRUE(session.WaitFor(Services::IsLoaded, 60));
}

// One bit of the cipher text, so that the entry still deciphers, into something else.
std::string FlipABit(std::string_view stored, RandomSource& dice) {
    // Decoding comes first because a changed Base64 character could spoil the encoding itself
    // rather than the cipher text under it.
    std::string bytes = Base64Decode(stored);
    // The upper bounds of Range must be exclusive here: the first pick indexes a byte, the second
    // a bit from 0 to 7. Bit 3 gives the mask 8, which turns 0x41 into 0x49. An empty `stored`
    // would leave no byte to pick.
    bytes[dice.Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << dice.Range(0, 8));
    return Base64Encode(bytes);
}

class Mishap : public support::GameFixture {
protected:
    // The star count and the wait for the first win both reckon from level 1, so the tests must
    // begin with a fresh player.
    bool IsNewPlayer() const override { return true; }

    // Sets the game aside, and starts it again after `meddle` has been at its files.
    void RestartAfter(const Action& meddle) {
        // The game has to be down before its files are touched, or it could write its own state
        // over the change. Engine::Get() still answers inside `meddle`, and several tests write
        // entries through it.
        Quit();
        meddle();
        Launch();
    }
};

// Runs 25 rounds of play, kill, restart and compare. A hook after each frame notes the holdings
// and throws Killed, which unwinds out of the campaign at that frame. What the restarted game
// holds must equal the last note exactly: less means a lost reward, more a repeated one.
TEST_F(Mishap, AKillNeitherLosesNorRepeatsAReward) {
    struct Killed {};
    RandomSource dice(GTEST_FLAG_GET(random_seed));
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        // Every other kill comes in the very frame in which something changes hands.
        int framesLeft = dice.Range(1, 2500);
        auto held = Holdings();
        // The hook keeps references to `framesLeft` and `held`, which live for one round.
        session.AfterEachFrame([&] {
            // Before the services are loaded there are no holdings to read, and such frames do not
            // count towards the kill.
            if (!Services::IsLoaded()) return;
            // Stores the new holdings and compares the old ones with them, so `held` already
            // includes this frame's change when the kill follows.
            const bool hasChanged = std::exchange(held, Holdings()) != Holdings();
            // Once the countdown has run out, even rounds stop at that very frame, while odd
            // rounds go on until a frame that changes the holdings.
            if (--framesLeft <= 0 && (hasChanged || round % 2 == 0)) throw Killed();
        });
        try {
            // The hook is already in place, so in rounds 2, 5, 8 and so on the kill may also fall
            // within the fidgeting.
            if (round % 3 == 2) playtest::Fidget(session, 60);
            playtest::Campaign(session, AnyLevel);
        } catch (const Killed&) {
            // The countdown stays at or below zero, so a hook left in place could kill the next
            // start as well.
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

// The first run plays the win through and measures it; each later run is killed one frame further
// on. If the dialog is seen open at frame 30, `lastFrame` becomes 31 and the loop makes 33 runs,
// from -1 to 31. Even a kill at frame 0, before the dialog, must leave the full pay.
TEST_F(Mishap, AKillAtAnyFrameOfAWinKeepsItsWholePay) {
    struct Killed {};
    // Energy too, which comes back with time and so is no holding elsewhere: here no time passes.
    const auto holdings = [] {
        auto held = Holdings();
        held["Strength"] = Services::Strength->Strength();
        return held;
    };
    const auto before = holdings();
    std::map<std::string_view, int> paid;
    // Frames counted from the one that records the win; the first run, not killed, finds the win dialog's.
    int lastFrame = -1;
    // The bound is set by the first pass itself. In that pass no kill can happen, since `frame` is
    // at least 0 when it is compared with -1.
    for (int killAt = -1; killAt <= lastFrame; ++killAt) {
        SCOPED_TRACE(killAt);
        int frame = -1;
        session.AfterEachFrame([&] {
            // Counting starts in the first frame that shows a level other than 1, and that frame
            // becomes 0.
            if (frame < 0 && Services::Common->Level == 1) return;
            ++frame;
            if (killAt < 0 && lastFrame < 0 && IsOpen("UI/WinDialog")) {
                lastFrame = frame + 1;
                paid = holdings();
            }
            if (frame == killAt) throw Killed();
        });
        try {
            playtest::Campaign(session, 2);
        } catch (const Killed&) {
            session.AfterEachFrame({});
            session.Restart();
            Load(session);
            EXPECT_EQ(holdings(), paid);
        }
        session.AfterEachFrame({});
        // Without this, a dialog that was not found would end the loop after one pass, with no
        // kill tried.
        ASSERT_GT(lastFrame, 0);
        // Each run has to begin from the same state, or its result could not be compared with
        // `paid`; the check below confirms that it does.
        RestartAfter([&] { remove(Home() / "prefs.db"); });
        ASSERT_EQ(holdings(), before);
    }
    EXPECT_EQ(paid["Level"], 2);
    EXPECT_EQ(paid["Coin"], before.at("Coin") + 100);
    EXPECT_EQ(paid["Strength"], before.at("Strength"));
}

TEST_F(Mishap, AFlippedBitInAnyKindOfEntryIsTakenFromTheLastGoodStart) {
    RandomSource dice(GTEST_FLAG_GET(random_seed));
    playtest::Campaign(session, 3);
    Restart();
    const auto saved = Holdings();
    // Taken after the restart, so it belongs to the state in `saved`. Every round below must leave
    // it byte for byte as it was.
    const std::string goodCopy = *ReadFile(Home() / "prefs.db.good");
    AllowError("is damaged");
    for (const std::string_view key : {"CommonInfo", "PlotIndex", "isReceive", "DayCount"}) {
        SCOPED_TRACE(key);
        // Entries are stored under the MD5 of their key. The raw Prefs() calls need that name,
        // while EncryptedPrefs takes the plain key.
        const std::string name = framework::MD5Util::GetMD5(key);
        const std::string text = framework::EncryptedPrefs::GetString(key);
        ASSERT_FALSE(text.empty());
        RestartAfter([&] {
            // Goes around EncryptedPrefs, which would encrypt the change into a valid entry.
            Engine::Get().Prefs().SetString(name, FlipABit(Engine::Get().Prefs().GetString(name), dice));
            Engine::Get().Prefs().Flush();
        });
        // The start looks at every entry before anything reads one, so the log knows only the entry's name.
        EXPECT_TRUE(Logged(fmt::format("kept as {}.damaged", name)));
        EXPECT_TRUE(session.WaitFor([] { return ShowsKey("SAVE_COPY_RESTORED"); }, 30));
        EXPECT_EQ(framework::EncryptedPrefs::GetString(key), text);
        EXPECT_EQ(Holdings(), saved);
        // A start that found damage is no good start.
        EXPECT_EQ(ReadFile(Home() / "prefs.db.good"), goodCopy);
    }
}

// Here a real process dies by SIGKILL, which runs no handler, no destructor and no last save. The
// parent then opens the same folder and checks what was left there.
TEST(KilledProcess, LeavesASaveThatIsWholeAndGoesOn) {
    const support::TemporaryFolder home;
    RandomSource dice(GTEST_FLAG_GET(random_seed));
    int reached = 1;
    for (std::uint64_t round = 0; round < 10; ++round) {
        // The parent's own session ends with the loop body, so no session is open in this process
        // when it forks again.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            playtest::Session session({.home = home.Path(), .seed = round});
            playtest::Campaign(session, reached + 2);
            // The child must not fall through into the parent's half of the loop if its campaign
            // ends before the kill comes.
            for (;;) pause();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(dice.Range(0, 400)));
        kill(child, SIGKILL);
        // Waits until the child is really gone, since a folder still in use turns a second session
        // away.
        waitpid(child, nullptr, 0);

        playtest::Session session({.home = home.Path()});
        Load(session);
        ASSERT_FALSE(exists(home / "prefs.db.damaged-1"));
        // Checks the level against the last round's and stores it for the next. With 3 reached
        // before and 5 now, 5 >= 3 holds and the next child aims for 7.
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
        // Restarts while the disk is still full, so the 500 coins get no late chance to be
        // written. The load below has room again and must show the state without them.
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

// Unlike a flipped bit, this text is not even Base64, as '?' is outside its alphabet. The entry is
// put by under its name with ".damaged" added, and the other holdings stay.
TEST_F(Mishap, AGarbledEntryIsLoggedAndCostsNothingElse) {
    playtest::Campaign(session, 2);
    const auto saved = Holdings();
    const std::string name = framework::MD5Util::GetMD5("SavingPotInfo");
    AllowError("is damaged");
    RestartAfter([&] {
        Engine::Get().Prefs().SetString(name, "?garbled?");
        Engine::Get().Prefs().Flush();
    });
    EXPECT_TRUE(Logged(fmt::format("is damaged; it was kept as {}.damaged", name)));
    EXPECT_EQ(Engine::Get().Prefs().GetString(name + ".damaged"), "?garbled?");
    EXPECT_EQ(Holdings(), saved);
}

TEST_F(Mishap, ABrokenDownloadedTableOrLevelGivesWayToTheBuiltInOne) {
    // Builds a download: one line of JSON with the asset and the byte size of its file, then the
    // content. For "[{" the size is 2.
    const auto bundle = [](std::string_view asset, std::string_view path, std::string_view content) {
        const std::string file = fmt::format("resources/{}.txt", path);
        return fmt::format(R"({{"Assets":["{}"],"Files":{{"{}":{}}}}})", asset, file, content.size()) + "\n" +
               std::string(content);
    };
    AllowError("does not load, so it was set aside");
    RestartAfter([&] {
        ASSERT_TRUE(
            WriteFile(Home() / "Update/ShopGamePropData", bundle("ShopGamePropData", "ShopGamePropData", "[{")));
        ASSERT_TRUE(WriteFile(Home() / "Update/Levels_!_1", bundle("1", "Levels/1", R"({"layers":)")));
        // These read as JSON, but not as the tables that the game knows.
        ASSERT_TRUE(WriteFile(Home() / "Update/MiscConfig", bundle("MiscConfig", "MiscConfig", "[{}]")));
        ASSERT_TRUE(WriteFile(Home() / "Update/ActivityData", bundle("ActivityData", "ActivityData", "[]")));
    });
    EXPECT_FALSE(ShowsKey("SAVE_LOAD_FAILED"));
    // Level 1 is among the broken downloads, so getting past it needs the built-in one.
    playtest::Campaign(session, 2);
    for (const char* name : {"ShopGamePropData", "Levels_!_1", "MiscConfig", "ActivityData"}) {
        EXPECT_TRUE(exists(Home() / "Update/broken" / name)) << name;
    }
}

TEST_F(Mishap, ASecondCopyIsTurnedAwayAndTheFirstPlaysOn) {
    EXPECT_THAT([&] { playtest::Session({.home = Home()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // Nothing but the save itself keeps a second copy out.
    for (const auto& entry : std::filesystem::directory_iterator(Home())) {
        // Files whose names start with "prefs.db" are spared; a separate lock file, if there were
        // one, would be gone before the second try.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("prefs.db")) remove(entry.path());
    }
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
    // The effective user belongs to the whole process, so it is put back before the folder is
    // cleaned up and other tests run.
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
}

}  // namespace
}  // namespace app
