#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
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
    void SaveCoins(int coins) {
        Preferences store(folder.Path());
        store.SetInt("coins", coins);
        store.Flush();
    }

    support::TemporaryFolder folder;
};

TEST_F(PreferencesTest, KeepsCommittedEntriesWithTheirTypes) {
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
        store.SetInt("half a frame", 1);
    }
    const Preferences store(folder.Path());
    EXPECT_EQ(store.GetString("text"), awkward);
    EXPECT_EQ(store.GetString("digits"), "007");
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_EQ(store.GetFloat("volume"), 1);
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_FALSE(store.Has("half a frame"));
    EXPECT_EQ(std::filesystem::status(folder / "prefs.db").permissions(), std::filesystem::perms{0600});
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeFrame) {
    int reached = 0;
    for (int round = 0; round < 25 || reached == 0; ++round) {
        ASSERT_LT(round, 300) << "nothing was ever saved";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences store(folder.Path());
            for (int frame = store.GetInt("first") + 1;; ++frame) {
                store.SetInt("first", frame);
                store.SetString("bulk", std::string(20000, static_cast<char>('a' + frame % 26)));
                store.SetInt("last", frame);
                store.Commit();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * 1700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences store(folder.Path());
        EXPECT_EQ(store.TakeProblem(), std::nullopt);
        EXPECT_EQ(store.GetInt("first"), store.GetInt("last"));
        EXPECT_GE(store.GetInt("first"), reached);
        reached = store.GetInt("first");
    }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldStateAndIsToldOnce) {
    SaveCoins(10);
    {
        const FullDisk full(32768);
        Preferences store(folder.Path());
        store.SetInt("coins", 20);
        store.SetString("large", std::string(100000, 'x'));
        store.Flush();
        EXPECT_EQ(store.TakeProblem(), Preferences::WriteFailed);
        store.Flush();
        EXPECT_EQ(store.TakeProblem(), std::nullopt);
    }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 10);
}

TEST_F(PreferencesTest, AFailedWriteIsRetriedUnderNewerChanges) {
    {
        Preferences store(folder.Path());
        {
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
    const std::string damages[] = {std::string(5000, '?'), "", whole.substr(0, 4096) + std::string(8192, '\xff')};
    int number = 0;
    for (const std::string& damage : damages) {
        ASSERT_TRUE(WriteFile(folder / "prefs.db", damage));
        Preferences store(folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 10);
        EXPECT_EQ(store.TakeProblem(), Preferences::CopyRestored);
        EXPECT_EQ(ReadFile(folder / ("prefs.db.damaged-" + std::to_string(++number))), damage);
    }

    ASSERT_TRUE(WriteFile(folder / "prefs.db", damages[0]) && WriteFile(folder / "prefs.db.good", damages[0]));
    Preferences store(folder.Path());
    EXPECT_FALSE(store.Has("coins"));
    EXPECT_EQ(store.TakeProblem(), Preferences::SaveLost);
}

TEST_F(PreferencesTest, RefusesASecondCopyAndAnUnusableFolder) {
    const Preferences first(folder.Path());
    EXPECT_THAT([&] { Preferences{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { Preferences{folder / "prefs.db/below"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be saved in")));
}

TEST_F(PreferencesTest, AFileThatCannotBeWrittenWholeKeepsItsOldContent) {
    ASSERT_TRUE(WriteFile(folder / "new/note", "old"));
    const FullDisk full(32768);
    EXPECT_FALSE(WriteFile(folder / "new/note", std::string(100000, 'x')));
    EXPECT_EQ(ReadFile(folder / "new/note"), "old");
    EXPECT_EQ(ReadFile(folder / "new"), std::nullopt);
}

}  // namespace
}  // namespace engine
