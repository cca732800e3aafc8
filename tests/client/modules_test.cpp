#include "client/core/client.h"
#include "client/notifications/notification_module.h"
#include "client/word_filter/word_filter_module.h"
#include "engine/assets/assets.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace client {
namespace {

using WordFilterTest = support::EngineFixture;
using NotificationTimeTest = support::EngineFixture;
using ModulesTest = support::GameFixture;

TEST_F(WordFilterTest, MasksEveryOccurrenceByCharacters) {
    engine::Assets::Mount({{"resources/WordFilter.txt", "bad\r\n\r\n*\r\n坏猫\r\nzz\r\n"}});
    WordFilterModule module;
    module.Ready();
    std::string result;
    EXPECT_FALSE(module.Filter("\u3000bad ", result, 1, false, true)) << "the list has yet to load";
    EXPECT_EQ(result, "bad");
    RunFrames(2);

    const struct {
        const char *text, *masked;
        int deep = 1;
        const char* mask = "*";
    } Cases[] = {
        {"BAD and bad", "*** and ***"}, {"b-a-d", "*****"},   {"b--a-d", "b--a-d"},   {"bxxbad", "bxxbad", 0},
        {"一只坏的猫", "一只***"},      {"zz", "ZZ", 1, "Z"}, {"a bad", "a ", 1, ""}, {"", ""},
    };
    for (const auto& [text, masked, deep, mask] : Cases) {
        EXPECT_EQ(module.Filter(text, result, deep, false, false, mask), std::string_view(text) != masked) << text;
        EXPECT_EQ(result, masked);
    }
    EXPECT_TRUE(module.Filter("so bad", result, 1, true));
    EXPECT_EQ(result, "so bad");
}

TEST_F(ModulesTest, TheShippedWordListIsSplitIntoWords) {
    std::string result;
    EXPECT_TRUE(Client::Ins->WordFilter->Filter("oh shit", result));
    EXPECT_EQ(result, "oh ****");
}

TEST_F(NotificationTimeTest, CountsInLocalTimeAndKeepsTheFirstHour) {
    constexpr std::int64_t Hour = 3'600'000;
    // 08:00 in UTC is 23:00 of the day before there.
    zoneOffset = -9 * 3600;
    EXPECT_EQ(NotificationTime{.Hour = 20}.ToTimeMillis(), unixMillis - 3 * Hour);
    EXPECT_EQ((NotificationTime{.Hour = 20, .AddSecond = 3600}.ToTimeMillis()), unixMillis + Hour);

    NotificationTime unset;
    const std::int64_t first = unset.ToTimeMillis();
    EXPECT_EQ(first, unixMillis);
    unixMillis += 2 * Hour;
    EXPECT_EQ(unset.ToTimeMillis(), first + 24 * Hour);
}

TEST_F(ModulesTest, RemindersAreHandedOverAtEveryPauseAndClearedOnReturn) {
    const auto count = [this](std::string_view line) { return std::ranges::count(session.LogLines(), line); };
    const auto reminder = std::make_shared<NotificationInfo>("Tea", "The cats are hungry", NotificationTime{20});
    Client::Ins->Notification->AddRepeat(reminder);
    Client::Ins->Notification->AddRepeat(reminder);
    for (const bool paused : {true, false, true}) session.SetPaused(paused);
    EXPECT_EQ(count("[Notification] At 1800043200 and daily: Tea: The cats are hungry"), 2);
    EXPECT_EQ(count("[Notification] Cleared"), 2);
}

}  // namespace
}  // namespace client
