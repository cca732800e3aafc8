/*
 * Runs the update manager against an HTTPS server on this machine and checks what it asks for,
 * downloads, stores and reports. Offer() fills the list of patches, the server's handlers answer
 * the check and the downloads from it, and the recorder notes each report and agrees to every
 * patch at once. Updating is off until UpdateManager::Init() turns it on, so a test that expects a
 * check calls that first. The handlers run on the server's threads and share the lists with the
 * tests under one mutex.
 */
#include <mutex>

#include "app/start_up.h"
#include "client/core/client.h"
#include "engine/net/web_client.h"
#include "engine/scene/scene.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/resources/resources.h"
#include "support/certificate.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace app {
namespace {

using namespace framework;
using client::Client;
using testing::ElementsAre;

// Notes the reports in order in `calls`, while finished downloads go to `steps`. Accepting inside
// OnFindPatchUpdate lets a single check run through to its end without a player.
struct Recorder : IUpdateListener {
    void OnPassUpdate() override { calls.push_back("pass"); }
    void OnFindMainUpdate(const std::string& info) override { calls.push_back("main " + info); }
    void OnFindPatchUpdate(const std::string&, float size) override {
        calls.push_back(fmt::format("find {}", size));
        UpdateManager::Ins().GotoPatchUpdate();
    }
    void OnPatchDownloadProgress(const std::string& name, float progress, int number, int total) override {
        if (progress == 1) steps.insert(fmt::format("{} {}/{}", name, number, total));
    }
    void OnPatchDownloadFail(const std::string&) override { calls.push_back("fail"); }
    void OnPatchDownloadFinish() override { calls.push_back("finish"); }
    void OnVerifyFail() override { calls.push_back("unverified"); }
    void OnError(const std::string& error) override { calls.push_back("error " + error); }

    std::vector<std::string> calls;
    // Being a set, it is sorted by name and not by time, and repeated reports of the same step
    // count once.
    std::set<std::string> steps;
};

// The server offers `patches` to a game whose patch version is below `patchVersion`, and serves `content` for each.
class UpdateTest : public support::GameFixture {
protected:
    enum class Delivery { Whole, Altered, CutOff };

    // The certificate is the test's own, so the web client has to be told of it again for each
    // start.
    void BeforeEveryStart() override { engine::Engine::Get().Web().SetExtraCaFile(certificate.File()); }
    void BeforeFirstStart() override {
        server.Post("/api/update/check", [this](const auto& in, auto& out) {
            const std::lock_guard lock(mutex);
            checks.push_back(in.get_param_value("P"));
            // The request carries its details as JSON in the parameter P. A game at patch version
            // 0 is behind a server at 1 and gets the patches; at 1 it is told that there is no
            // update.
            const bool isBehind = JObject::OptParse(checks.back())["patchVersion"].OptInt() < patchVersion;
            const JObject offer{{"Type", isBehind ? UpdateType::Patch : UpdateType::NoUpdate},
                                {"PatchVersion", patchVersion},
                                {"URL", site->Url("/files/{0}-{1}", "https://localhost")},
                                {"Patches", patches}};
            out.body = fixedReply.value_or(JObject{{"P", offer}}.ToString());
        });
        server.Get("/files/(.*)", [this](const auto& in, auto& out) {
            const std::lock_guard lock(mutex);
            downloads.push_back(in.matches[1]);
            // A whole delivery sends `content` as it is; an altered one adds a space, which
            // changes both its length and its MD5.
            if (delivery != Delivery::CutOff) {
                out.body = delivery == Delivery::Whole ? content : content + " ";
                return;
            }
            // Announces the full length, sends half of it and returns false, which makes the
            // server break off the reply.
            out.set_content_provider(content.size(), "application/octet-stream", [this](size_t, size_t, auto& sink) {
                sink.write(content.data(), content.size() / 2);
                return false;
            });
        });
        // Has to come after the routes are set, and before the settings below, which need the
        // site's address.
        site.emplace(server);
        ASSERT_TRUE(WriteFile(Home() / "settings.json",
                              JObject{{"PlatformURL", site->Url("", "https://localhost")}}.ToString()));
        AllowError("[TaviGameCenter] Report failed");
    }

    // Every offer raises the server's patch version, so a game that was up to date falls behind
    // again. The size is a declared 2, whatever the content's length, and the tests find it summed
    // in "find 4". An empty MD5 marks a patch that deletes its file.
    void Offer(std::string_view name, int version, bool deletes = false) {
        const std::lock_guard lock(mutex);
        patches.Set(name, JObject{{"Version", version}, {"Size", 2}, {"MD5", deletes ? "" : Md5Hex(content)}});
        ++patchVersion;
    }
    void Settle() {
        ASSERT_TRUE(session.WaitFor([] { return Engine::Get().Web().IsIdle(); }, 30));
    }
    // Makes one complete check and hands over its calls, leaving the list empty for the next.
    // `steps` is not cleared here.
    std::vector<std::string> Check() {
        UpdateManager::Ins().CheckUpdate(site->Url("/api/update/check", "https://localhost"), {}, &recorder);
        Settle();
        return std::exchange(recorder.calls, {});
    }
    static UpdateWatch& Watch() {
        for (Object* root : Scene::Get().SceneRoots()) {
            if (StartUp* startUp = root->Get<StartUp>()) return startUp->updates;
        }
        throw std::logic_error("The scene has no start-up");
    }
    std::filesystem::path Downloaded(std::string_view name) const { return Home() / "Update" / name; }

    // The first line declares 7 bytes for the file, the length of "patched" after the line break.
    const std::string content = R"({"Assets":["WordFilter"],"Files":{"resources/WordFilter.txt":7}})"
                                "\npatched";
    std::mutex mutex;
    JObject patches;
    int patchVersion = 0;
    // Atomic because the tests change it without the mutex while the server may be reading it.
    std::atomic<Delivery> delivery = Delivery::Whole;
    std::optional<std::string> fixedReply;
    std::vector<std::string> checks, downloads;
    Recorder recorder;
    const support::Certificate certificate;
    httplib::SSLServer server{certificate.Public(), certificate.Key()};
    // Members are destroyed in reverse order, so the listening ends first, before the server and
    // the data that its handlers use.
    std::optional<support::Listening> site;
};

TEST_F(UpdateTest, TheGameStartsWithUpdatingOff) {
    EXPECT_THAT(Check(), testing::IsEmpty());
    EXPECT_THAT(checks, testing::IsEmpty());
    EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), -1);
}

TEST_F(UpdateTest, APatchRestartsTheGameAndItsResourceWinsFromThenOn) {
    Offer("WordFilter", 3);
    const Ref<Client> first = Client::Ins;
    UpdateManager::Ins().Init(1, true);
    Watch().CheckUpdateIfNeed();
    // The restart shows in the old client's Ref turning empty; waiting for the main board alone
    // could find the one already open.
    ASSERT_TRUE(session.WaitFor([&] { return !first; }, 30));
    Until("UI/MainBoard");

    EXPECT_THAT(downloads, ElementsAre("WordFilter-3"));
    // This is the second check, made after the restart, and it already reports the patch version 1
    // that the single offer led to.
    EXPECT_THAT(checks.at(1), testing::HasSubstr(R"({"version":1,"patchVersion":1,"appId":"biscuit-lane","pkgType":)"));
    EXPECT_EQ(UResources::Load<std::string>("WordFilter"), "patched");
    Restart();
    EXPECT_EQ(UResources::Load<std::string>("WordFilter"), "patched");
}

// Three hours are 10,800 seconds. A resume 10,790 seconds after the pass adds no check; 11 more
// make 10,801, and the count goes to 2.
TEST_F(UpdateTest, ResumingChecksAgainOnlyThreeHoursAfterAPass) {
    const auto resumeAfter = [this](std::int64_t seconds) {
        MoveClock(seconds);
        session.SetPaused(true);
        session.SetPaused(false);
        Settle();
        return checks.size();
    };
    UpdateManager::Ins().Init(1, true);
    // No check has passed yet, so there is nothing to count three hours from and resuming asks for
    // none.
    EXPECT_EQ(resumeAfter(0), 0u);
    Watch().CheckUpdateIfNeed();
    Settle();
    EXPECT_EQ(resumeAfter(10'790), 1u);
    EXPECT_EQ(resumeAfter(11), 2u);
}

TEST_F(UpdateTest, AnAlteredOrCutOffDownloadChangesNothingAndIsTriedAgain) {
    Offer("WordFilter", 1);
    UpdateManager::Ins().Init(1, true);
    for (const Delivery faulty : {Delivery::Altered, Delivery::CutOff}) {
        delivery = faulty;
        EXPECT_THAT(Check(), ElementsAre("find 2", "fail"));
        // An empty name gives the Update folder itself, which must hold no half-finished file.
        EXPECT_TRUE(std::filesystem::is_empty(Downloaded("")));
    }
    delivery = Delivery::Whole;
    // The failed tries did not raise the game's patch version, so the same offer is found again
    // and now succeeds.
    EXPECT_THAT(Check(), ElementsAre("find 2", "finish", "pass"));
}

TEST_F(UpdateTest, ANameThatLeadsElsewhereIsRefused) {
    UpdateManager::Ins().Init(1, true);
    for (const char* name : {"", ".", "..", ".patchIndex", "../settings.json", "a\\b"}) {
        // Deletions are tried too, since a name that leads out of the folder could remove a file
        // there without any download.
        for (const bool deletes : {false, true}) {
            // Drops the previous name, so each refusal is down to the one under test.
            patches = JObject();
            Offer(name, 1, deletes);
            EXPECT_EQ(Check().back(), "fail") << name;
        }
    }
    EXPECT_THAT(downloads, testing::IsEmpty());
    EXPECT_TRUE(exists(Home() / "settings.json"));
}

TEST_F(UpdateTest, OnlyWhatChangedIsFetchedAndDamageIsRepaired) {
    for (const char* name : {"kept", "old", "new?er"}) Offer(name, 1);
    UpdateManager::Ins().Init(1, true);
    Check();

    downloads.clear();
    recorder.steps.clear();
    Offer("old", 1, true);
    Offer("new?er", 2);
    // The sizes of the two changed entries make 4: the deletion counts as well, while "kept" is
    // unchanged and left out.
    EXPECT_THAT(Check(), ElementsAre("find 4", "finish", "pass"));
    // In sorted order "new?er" comes before "old", although the numbers show that "old" was dealt
    // with first.
    EXPECT_THAT(recorder.steps, ElementsAre("new?er 2/2", "old 1/2"));
    EXPECT_FALSE(exists(Downloaded("old")));

    ASSERT_TRUE(WriteFile(Downloaded("kept"), "crumbs"));
    // Starting the manager again makes it look at the stored files anew, and the next check
    // fetches the spoiled one alone.
    UpdateManager::Ins().Init(1, true);
    EXPECT_THAT(Check(), ElementsAre("find 2", "unverified", "finish", "pass"));
    EXPECT_THAT(downloads, ElementsAre("new?er-2", "kept-1"));
    EXPECT_EQ(ReadFile(Downloaded("kept")), content);
}

TEST_F(UpdateTest, ANewGameVersionOrADamagedIndexDropsTheDownloads) {
    Offer("WordFilter", 1);
    UpdateManager::Ins().Init(1, true);
    // The first pass goes from version 1 to 2, which is enough to drop the downloads. In the
    // second the version is already 2, so the damaged index alone must cause it.
    for (const bool damaged : {false, true}) {
        Check();
        ASSERT_TRUE(exists(Downloaded("WordFilter")));
        if (damaged) ASSERT_TRUE(WriteFile(Downloaded(".patchIndex"), "crumbs"));
        UpdateManager::Ins().Init(2, true);
        EXPECT_TRUE(std::filesystem::is_empty(Downloaded("")));
        EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 0);
    }
}

TEST_F(UpdateTest, OtherRepliesReachTheListener) {
    UpdateManager::Ins().Init(1, true);
    const std::pair<const char*, const char*> Cases[] = {
        {R"({"E":"closed"})", "error closed"},
        {"<html>", "error Response format error!"},
        {R"({"P":{"Type":1,"Info":"News","URL":"file:///etc/passwd"}})", "main News"},
    };
    for (const auto& [reply, call] : Cases) {
        fixedReply = reply;
        EXPECT_THAT(Check(), ElementsAre(call));
    }
    // Uses the address from the last reply, so the case with the file: address has to stay last in
    // the list.
    UpdateManager::Ins().GoToMainUpdate();
    EXPECT_TRUE(Logged("Only http and https"));
}

}  // namespace
}  // namespace app
