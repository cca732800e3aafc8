/*
 * Tests the preference store and the file helpers on real files, through kills, full disks,
 * damage, obstacles and folders that move. The usual pattern is to write through one Preferences
 * object, let it go out of scope, and judge by what a new one reads from the same folder. The
 * inner braces matter for that, because a second store on a folder in use is refused. A database
 * and a safety copy lie side by side, and TakeProblem tells what a start or a flush ran into.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using support::FullDisk;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    // A good start, and then some coins.
    void SaveCoins(int coins) { SaveCoins(folder.Path(), coins); }
    // The copy is kept before the new amount is set, so it holds what the previous call saved.
    // After SaveCoins(10) and SaveCoins(20) the database says 20 and the copy 10, which is how
    // later tests tell the two apart.
    static void SaveCoins(const std::filesystem::path& home, int coins) {
        Preferences store(home);
        store.KeepAsSafetyCopy();
        store.SetInt("coins", coins);
        store.Flush();
    }

    support::TemporaryFolder folder;
};

TEST_F(PreferencesTest, KeepsCommittedEntriesWithTheirTypes) {
    // The explicit length of 10 bytes keeps the zero byte and the three-byte character behind it;
    // without it the string would end at the zero.
    const std::string awkward("it's \0 猫", 10);
    {
        Preferences store(folder.Path());
        store.SetString("text", awkward);
        store.SetString("digits", "007");
        store.SetFloat("volume", 1);
        store.SetInt("gone", 1);
        store.Commit();
        store.Delete("gone");
        store.Commit();
        // Set but not committed, so it must be gone after the store closes.
        store.SetInt("half a frame", 1);
    }
    const Preferences store(folder.Path());
    EXPECT_EQ(store.GetString("text"), awkward);
    EXPECT_EQ(store.GetString("digits"), "007");
    // Text that looks like a number stays text, so the integer getter falls back to the given
    // default.
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_EQ(store.GetFloat("volume"), 1);
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_FALSE(store.Has("half a frame"));
    EXPECT_EQ(std::filesystem::status(folder / "prefs.db").permissions(), std::filesystem::perms{0600});
}

// A child process saves frames in an endless loop until it is killed. Each frame writes the same
// number before and after a 20000-byte string, so a frame that was saved in part would show up as
// two different numbers.
TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeFrame) {
    int reached = 0;
    // Round n kills the child after n × 1.7 ms, up to 40.8 ms in round 24. On a slow machine no
    // frame may be saved by then, so the rounds go on until one is, with 300 as the limit.
    for (int round = 0; round < 25 || reached == 0; ++round) {
        ASSERT_LT(round, 300) << "nothing was ever saved";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences store(folder.Path());
            // Going on from the saved frame makes the numbers grow from round to round, which the
            // comparison with reached below relies on.
            for (int frame = store.GetInt("first") + 1;; ++frame) {
                store.SetInt("first", frame);
                store.SetString("bulk", std::string(20000, static_cast<char>('a' + frame % 26)));
                store.SetInt("last", frame);
                store.Commit();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * 1700));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it no longer holds the folder when the
        // parent opens it.
        waitpid(child, nullptr, 0);

        Preferences store(folder.Path());
        EXPECT_EQ(store.TakeProblem(), std::nullopt);
        EXPECT_EQ(store.GetInt("first"), store.GetInt("last"));
        // A frame that one round has read back may not be lost by a later kill.
        EXPECT_GE(store.GetInt("first"), reached);
        reached = store.GetInt("first");
    }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldStateAndIsToldOnce) {
    SaveCoins(10);
    {
        // Declared before the store and therefore destroyed after it: the disk is still full while
        // the store closes, so the new amount cannot slip in at that point.
        const FullDisk full(32768);
        Preferences store(folder.Path());
        store.SetInt("coins", 20);
        store.SetString("large", std::string(100000, 'x'));
        store.Flush();
        EXPECT_EQ(store.TakeProblem(), Preferences::WriteFailed);
        // The changes still do not fit, but the problem was already taken and is not raised a
        // second time.
        store.Flush();
        EXPECT_EQ(store.TakeProblem(), std::nullopt);
    }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 10);
}

TEST_F(PreferencesTest, AFailedWriteIsRetriedUnderNewerChanges) {
    {
        Preferences store(folder.Path());
        {
            // This scope ends before the next flush, which then has room. The large string is not
            // set again, so finding it later proves that the failed changes were kept, while the
            // newer 30 replaced the 20 among them.
            const FullDisk full(32768);
            store.SetInt("coins", 20);
            store.SetString("large", std::string(100000, 'x'));
            store.Flush();
        }
        store.SetInt("coins", 30);
        store.Flush();
    }
    const Preferences store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 30);
    EXPECT_TRUE(store.Has("large"));
}

TEST_F(PreferencesTest, ADamagedDatabaseIsSetAsideForTheLastGoodStart) {
    SaveCoins(10);
    SaveCoins(20);
    const std::string whole = *ReadFile(folder / "prefs.db");
    // Plain garbage, an empty file, and a file whose first 4096 bytes are still the good ones, so
    // that looking at its beginning alone would not reveal the damage.
    const std::string damages[] = {std::string(5000, '?'), "", whole.substr(0, 4096) + std::string(8192, '\xff')};
    int number = 0;
    for (const std::string& damage : damages) {
        ASSERT_TRUE(WriteFile(folder / "prefs.db", damage));
        // The store closes at the end of each round, before the next damage is written. The copy
        // has to survive being restored, since the following round needs it again.
        Preferences store(folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 10);
        EXPECT_EQ(store.TakeProblem(), Preferences::CopyRestored);
        // The damaged file is kept byte for byte, under a number that goes up and does not
        // overwrite an earlier one.
        EXPECT_EQ(ReadFile(folder / ("prefs.db.damaged-" + std::to_string(++number))), damage);
    }

    // With the copy damaged too there is nothing to restore, so the store starts empty and reports
    // the loss.
    ASSERT_TRUE(WriteFile(folder / "prefs.db", damages[0]) && WriteFile(folder / "prefs.db.good", damages[0]));
    Preferences store(folder.Path());
    EXPECT_FALSE(store.Has("coins"));
    EXPECT_EQ(store.TakeProblem(), Preferences::SaveLost);
}

TEST_F(PreferencesTest, WhatStandsInTheWayOfTheCopyIsKeptAndTheGameGoesOn) {
    // Writing a file inside creates the folder as well. The file also lets the test recognise the
    // folder after it has been moved aside.
    const auto makeFolder = [](const std::filesystem::path& at) { ASSERT_TRUE(WriteFile(at / "inside", "kept")); };
    // One obstacle: meddle puts it in place after two good saves, problem and coins are what the
    // next start must report and read, and keptAs is the name under which the obstacle must be
    // found afterwards.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> meddle;
        std::optional<std::string_view> problem;
        int coins;
        const char* keptAs;
    };
    const Case cases[] = {
        {"a folder for the database",
         [&](const auto& home) { remove(home / "prefs.db"), makeFolder(home / "prefs.db"); }, Preferences::CopyRestored,
         10, "prefs.db.damaged-1"},
        {"a damaged database and a folder for the copy",
         [&](const auto& home) {
             ASSERT_TRUE(WriteFile(home / "prefs.db", std::string(5000, '?')));
             remove(home / "prefs.db.good"), makeFolder(home / "prefs.db.good");
         },
         Preferences::SaveLost, 0, "prefs.db.good.damaged-1"},
        {"a link to nowhere for the database",
         [&](const auto& home) {
             // The link points into a folder that does not exist, so there is no database to be
             // read through it.
             remove(home / "prefs.db"), std::filesystem::create_symlink(home / "gone" / "prefs.db", home / "prefs.db");
         },
         Preferences::CopyRestored, 10, "prefs.db.damaged-1"},
        {"no database and a folder for the copy",
         [&](const auto& home) {
             // With no database there is no save to miss, so this counts as a first start and
             // reports no problem, although the obstacle is still kept.
             remove(home / "prefs.db"), remove(home / "prefs.db.good"), makeFolder(home / "prefs.db.good");
         },
         std::nullopt, 0, "prefs.db.good.damaged-1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const support::TemporaryFolder home;
        SaveCoins(home.Path(), 10);
        SaveCoins(home.Path(), 20);
        each.meddle(home.Path());
        {
            Preferences store(home.Path());
            EXPECT_EQ(store.GetInt("coins"), each.coins);
            EXPECT_EQ(store.TakeProblem(), each.problem);
            // Keeping a copy and committing must work again at once, even where a folder stood
            // under the copy's name.
            store.KeepAsSafetyCopy();
            store.SetInt("coins", 30);
            store.Commit();
        }
        const std::filesystem::path kept = home / each.keptAs;
        // The dangling link has no content to read, so still being a link is enough; the folders
        // must still hold their file.
        EXPECT_TRUE(std::filesystem::is_symlink(kept) || ReadFile(kept / "inside") == "kept");
        Preferences store(home.Path());
        EXPECT_EQ(store.GetInt("coins"), 30);
        EXPECT_EQ(store.TakeProblem(), std::nullopt);
    }
}

TEST_F(PreferencesTest, ADamagedEntryKeepsTheCopyOfTheLastGoodStart) {
    SaveCoins(10);
    SaveCoins(20);
    {
        Preferences store(folder.Path());
        EXPECT_EQ(store.SafetyCopyString("coins"), "");  // Not text.
        store.SetString("name", "Poppy");
        store.Commit();
        // After damage is reported, KeepAsSafetyCopy must leave the old copy alone. It still holds
        // the 10 coins from the second SaveCoins and no name, and that is what the restored store
        // shows below.
        store.ReportDamage(false);
        EXPECT_EQ(store.TakeProblem(), Preferences::PartLost);
        store.KeepAsSafetyCopy();
    }
    ASSERT_TRUE(WriteFile(folder / "prefs.db", "?"));
    const Preferences store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_FALSE(store.Has("name"));
}

TEST_F(PreferencesTest, RefusesASecondCopyAndAnUnusableFolder) {
    const Preferences first(folder.Path());
    EXPECT_THAT([&] { Preferences{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // As a tidy player might, while the game runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // The refusal may not depend on a side file that can be deleted: with everything but the
        // database gone, a second store must still be turned away.
        if (entry.path().filename() != "prefs.db") std::filesystem::remove(entry.path());
    }
    EXPECT_THAT([&] { Preferences{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The path leads through a regular file, so no folder can be created there.
    EXPECT_THAT([&] { Preferences{folder / "prefs.db/below"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be saved in")));
}

TEST_F(PreferencesTest, AReadOnlySaveIsToldAsSuch) {
    constexpr uid_t Nobody = 65534;
    namespace fs = std::filesystem;
    SaveCoins(10);
    // Root writes anywhere, so the test plays somebody else, who owns the save.
    const bool isRoot = geteuid() == 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        ASSERT_TRUE(!isRoot || chown(entry.path().c_str(), Nobody, Nobody) == 0);
    }
    // Ownership has to change before the user does, because the other user would not be allowed to
    // hand the files over.
    ASSERT_TRUE(!isRoot || chown(folder.Path().c_str(), Nobody, Nobody) == 0);
    ASSERT_TRUE(!isRoot || seteuid(Nobody) == 0);

    fs::permissions(folder / "prefs.db", fs::perms{0400});
    EXPECT_THAT([&] { Preferences{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("read-only")));
    fs::permissions(folder / "prefs.db", fs::perms{0600});
    {
        Preferences store(folder.Path());
        // The database itself stays writable, but no file can be created in the folder, and that
        // is enough for the flush to be refused.
        fs::permissions(folder.Path(), fs::perms{0500});
        store.SetInt("coins", 20);
        store.Flush();
        EXPECT_EQ(store.TakeProblem(), Preferences::WriteRefused);
        // Writable again before the store closes, so the refused change can still be saved on the
        // way out: the next start reads 20.
        fs::permissions(folder.Path(), fs::perms{0700});
    }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 20);
    // Only the effective user was changed, so root can be taken back; the clean-up and later tests
    // need it.
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
}

TEST_F(PreferencesTest, AFolderMovedOrReplacedUnderTheGameIsToldAsSuchAndItsProgressWaits) {
    namespace fs = std::filesystem;
    // A folder below the temporary one, so that it can be renamed while its parent stays.
    const fs::path home = folder / "home", moved = folder / "moved";
    SaveCoins(home, 10);
    {
        Preferences store(home);
        fs::rename(home, moved);
        store.SetInt("coins", 20);
        store.Flush();
        EXPECT_EQ(store.TakeProblem(), Preferences::WriteMoved);
        // Told once while it lasts; nothing goes to a folder that stands in for it.
        fs::create_directory(home);
        store.Flush();
        EXPECT_TRUE(fs::is_empty(home));
        fs::remove(home);
        fs::rename(moved, home);
        // Nothing new is set here: this flush has to write the 20 that has waited since the folder
        // went away.
        store.Flush();
        EXPECT_EQ(store.TakeProblem(), std::nullopt);
    }
    EXPECT_EQ(Preferences(home).GetInt("coins"), 20);
}

TEST_F(PreferencesTest, AFileThatCannotBeWrittenWholeKeepsItsOldContent) {
    // Also shows that WriteFile creates the missing parent folder.
    ASSERT_TRUE(WriteFile(folder / "new/note", "old"));
    const FullDisk full(32768);
    EXPECT_FALSE(WriteFile(folder / "new/note", std::string(100000, 'x')));
    EXPECT_EQ(ReadFile(folder / "new/note"), "old");
    // Reading a folder yields no content instead of an empty string.
    EXPECT_EQ(ReadFile(folder / "new"), std::nullopt);
}

}  // namespace
}  // namespace engine
