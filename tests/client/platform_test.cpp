#include "client/core/client.h"
#include "client/platform/tavi_game_center.h"
#include "client/platform/usage_log.h"
#include "client/platform_fixture.h"
#include "engine/storage/preferences.h"
#include "framework/common/time_util.h"

namespace client {
namespace {

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;

class PlatformTest : public support::PlatformFixture {
protected:
    // Lets the uploads run, and gives the records that the platform has received since the last call.
    std::vector<JToken> NewRecords() {
        for (int window = 0; window < 2; ++window) {
            Wait(7);
            Settle();
        }
        std::vector<JToken> records;
        const std::vector<JToken> uploads = platform.Served("report/upload");
        for (; uploadsSeen < uploads.size(); ++uploadsSeen) {
            for (const JToken& record : uploads[uploadsSeen]["logs"].AsArray()) records.push_back(record);
        }
        return records;
    }

    std::vector<std::string> NewTypes() {
        return JArray(NewRecords()).ToList([](const JToken& record) { return record["type"].AsString(); });
    }

    void PauseFor(std::int64_t seconds) {
        session.SetPaused(true);
        MoveClock(seconds);
        session.SetPaused(false);
    }

    std::size_t uploadsSeen = 0;
};

TEST_F(PlatformTest, ASessionOutlastsOnlyAShortBreak) {
    const std::vector<JToken> first = NewRecords();
    ASSERT_EQ(first.size(), 2u);
    const JToken upload = platform.Served("report/upload").front();
    EXPECT_THAT(upload.AsObject().Keys(),
                ElementsAre("logs", "time", "appId", "pkgType", "pkgVersion", "udid", "info"));
    EXPECT_THAT(first[0]["sid"].AsString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(first[1]["uid"], upload["udid"]);

    MoveClock(20);
    Restart();
    EXPECT_THAT(NewTypes(), ElementsAre("login"));
    EXPECT_FALSE(platform.Served("report/upload").back()["appId"].IsValid());

    const std::int64_t left = TimeUtil::Timestamp();
    PauseFor(31);
    const std::vector<JToken> afterBreak = NewRecords();
    ASSERT_EQ(afterBreak.size(), 2u);
    EXPECT_EQ(afterBreak[0]["sid"], first[0]["sid"]);
    EXPECT_NEAR(afterBreak[0]["time"].AsDouble(), static_cast<double>(left), 6);
    EXPECT_NE(afterBreak[1]["sid"], first[0]["sid"]);

    TaviGameCenter::SetAccount("poppy", "Poppy");
    TaviGameCenter::SetAccount("poppy", "Poppy");
    EXPECT_THAT(NewTypes(), ElementsAre("close", "open", "login"));

    MoveClock(-3600);
    Restart();
    EXPECT_THAT(NewTypes(), ElementsAre("open", "login"));
}

TEST_F(PlatformTest, NoFaultOfTheServerLosesARecord) {
    NewRecords();
    for (const Fault fault : {Fault::Down, Fault::CutOff, Fault::Rubbish, Fault::Slow}) {
        SCOPED_TRACE(static_cast<int>(fault));
        platform.Break("report/upload", fault);
        const int before = platform.Arrived("report/upload");
        TaviGameCenter::SetAccount("before", "");
        ASSERT_TRUE(session.WaitFor([&] { return platform.Arrived("report/upload") > before; }, 10));
        TaviGameCenter::SetAccount("during", "");
        if (fault != Fault::Slow) Settle();
        platform.Break("", Fault::None);
        EXPECT_THAT(NewTypes(), ElementsAre("close", "open", "login", "close", "open", "login"));
    }
    EXPECT_TRUE(Logged("[TaviGameCenter] Report failed: 503"));
    EXPECT_TRUE(Logged("[TaviGameCenter] Report error: Response format error!"));
}

TEST_F(PlatformTest, NothingIsSentToAWrongCertificateAPlainAddressOrWithoutAnAddress) {
    NewRecords();
    PointAt(platform.Url("127.0.0.1"));
    Restart();
    EXPECT_THAT(NewTypes(), IsEmpty());
    EXPECT_TRUE(Logged("[TaviGameCenter] Report failed"));

    // Orders and redeem codes are paid by what comes back, so it must come from the server itself.
    std::string plain = platform.Url();
    PointAt(plain.replace(0, 5, "http"));
    Restart();
    EXPECT_TRUE(Logged("The setting PlatformURL is no https address"));
    EXPECT_FALSE(session.WaitFor([] { return !Engine::Get().Web().IsIdle(); }, 5));

    PointAt("");
    Restart();
    std::optional<bool> hasNews;
    TaviGameCenter::CheckFeedbackRedPoint([&](bool answer) { hasNews = answer; });
    EXPECT_FALSE(session.WaitFor([] { return !Engine::Get().Web().IsIdle(); }, 12));
    EXPECT_EQ(hasNews, false);

    // Each start's record waited for a server that would take it.
    PointAt(platform.Url());
    Restart();
    EXPECT_THAT(NewTypes(), ElementsAre("login", "login", "login", "login"));
}

TEST_F(PlatformTest, TheReplySetsHeartbeatsAndConfigurationWhichOutlastTheRun) {
    platform.Answer("report/upload", R"({"P":{"hbTime":3,"config":{"ShopDiamondDur":7}}})");
    TaviGameCenter::SetAccount("a&b c", "");
    NewRecords();
    EXPECT_EQ(platform.Served("report/alive").back()["sessionId"].AsString().size(), 32u);
    EXPECT_THAT(Client::Ins->Config.FeedbackURL, testing::EndsWith("&uid=a%26b%20c"));

    platform.Break("report/upload", Fault::Down);
    Restart();
    EXPECT_EQ(Client::Ins->Config["ShopDiamondDur"].OptInt(), 7);
    int beats = platform.Arrived("report/alive");
    NewRecords();
    EXPECT_GT(platform.Arrived("report/alive"), beats);

    platform.Answer("report/upload", R"({"P":{}})");
    platform.Break("", Fault::None);
    NewRecords();
    beats = platform.Arrived("report/alive");
    NewRecords();
    EXPECT_EQ(platform.Arrived("report/alive"), beats);
}

class PlatformUpgradeTest : public PlatformTest {
    void BeforeFirstStart() override {
        PlatformTest::BeforeFirstStart();
        Preferences& prefs = Engine::Get().Prefs();
        prefs.SetString("TAVI_CONFIG", R"({"OnlineMaxTime":5})");
        prefs.SetString("TAVI_ALIVE", std::to_string(StartTime - 100));
        prefs.SetString("TAVI_SESSION_NOW", fmt::format("old,{}", StartTime - 200));
        prefs.SetString("TAVI_SESSION_LOG", R"([{"type":"open","sid":"old"}])");
    }
};

TEST_F(PlatformUpgradeTest, TheFirstReleasesPreferencesMoveIntoFiles) {
    const std::vector<JToken> records = NewRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].ToString(), fmt::format(R"({{"type":"close","sid":"old","time":{}}})", StartTime - 100));
    EXPECT_EQ(Client::Ins->Config["OnlineMaxTime"].OptInt(), 5);
    EXPECT_FALSE(Engine::Get().Prefs().Has("TAVI_SESSION_LOG"));
}

class UsageLogTest : public support::GameFixture {
protected:
    UsageLog Open() const {
        UsageLog log(Home() / "log");
        log.Load();
        return log;
    }

    void Add(UsageLog& log, int count) {
        for (int i = 0; i < count; ++i) log.AddLog({{"n", next++}});
    }

    // The first number and the size of each batch.
    static std::vector<std::pair<int, int>> Drain(UsageLog& log) {
        std::vector<std::pair<int, int>> batches;
        for (; const std::optional<JArray> batch = log.BeginUpload(); log.EndUpload(true)) {
            batches.emplace_back((*batch)[0]["n"].AsInt(), batch->Count());
        }
        return batches;
    }

    int next = 0;
};

TEST_F(UsageLogTest, RecordsLeftPendingByACrashAreSentInOrderAndInBatches) {
    UsageLog crashed = Open();
    Add(crashed, 49);
    ASSERT_TRUE(crashed.BeginUpload());
    EXPECT_FALSE(crashed.BeginUpload());
    Add(crashed, 2);

    UsageLog log = Open();
    Add(log, 50);
    EXPECT_THAT(Drain(log), ElementsAre(std::pair(0, 50), std::pair(50, 1), std::pair(51, 50)));
    EXPECT_TRUE(std::filesystem::is_empty(Home() / "log"));
}

TEST_F(UsageLogTest, FullFilesExpireAfterAFortnight) {
    UsageLog log = Open();
    Add(log, 50);
    MoveClock(2 * TimeUtil::OneDay);
    Add(log, 100);
    MoveClock(13 * TimeUtil::OneDay);
    Add(log, 1);
    EXPECT_THAT(Drain(log), ElementsAre(std::pair(50, 50), std::pair(100, 50), std::pair(150, 1)));
}

}  // namespace
}  // namespace client
