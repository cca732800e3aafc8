/*
 * Runs the ads of the television edition against an HTTP server inside the test, from the offer
 * through the dialog to the claimed reward. Offer and Grant set the JSON that the server hands
 * out, Fetch and Show drive the ads module and wait for the network to fall idle, and the reward
 * callback adds its results to a list. The server also keeps the parameters of every request, so
 * tests can count requests and compare what was sent. Its address has to be in the settings before
 * the first frame. The last test uses the plain game fixture instead and expects none of this to
 * appear.
 */
#include "client/ads/television/quro_ads.h"

#include <mutex>

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/net/web_client.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/loopback_server.h"
#include "television/television_fixture.h"

namespace {

using namespace client;
using namespace framework;
using testing::ElementsAre;

// Holds an escaped space and an ampersand, so decoding it or cutting it short anywhere between the
// JSON and the code on screen changes the text that is read back.
constexpr auto Link = "https://example.org/get?app=tea%20time&from=tv";

// Answers with whatever the test has put under the path.
class AdServer {
public:
    // The handlers are registered before Listening starts the thread, as its constructor expects.
    // That is also why it sits in an optional and is made last.
    AdServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test changes the replies and reads
            // the forms on its own, so each access takes the lock.
            const std::scoped_lock lock(mutex);
            // Noted before the status is decided, so a request that gets a 404 counts too. The
            // parameters are those of the query and of a form body.
            forms[request.path].push_back(request.params);
            response.status = replies.contains(request.path) ? 200 : 404;
            if (response.status == 200) response.body = replies[request.path];
        };
        server.Get(".*", answer).Post(".*", answer);
        listening.emplace(server);
    }

    std::string Url(std::string_view path = {}) const { return listening->Url(path); }
    void Reply(const std::string& path, std::string body) {
        const std::scoped_lock lock(mutex);
        replies[path] = std::move(body);
    }
    // Returns a copy that can be examined without the lock. A path that was never requested gives
    // an empty list.
    std::vector<httplib::Params> Forms(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return forms[path];
    }

private:
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::map<std::string, std::vector<httplib::Params>> forms;
    httplib::Server server;
    // Declared last and so destroyed first: it stops the server and joins its thread while the
    // server, the maps and the mutex still exist.
    std::optional<support::Listening> listening;
};

class QuroAdsTest : public support::TelevisionFixture {
protected:
    static constexpr auto GetAd = "/api/Adv/get_adv", GetReward = "/api/Adv/get_adv_reward";

    void BeforeFirstStart() override {
        // The ampersand in the app ID is there to be escaped. Sent raw in a form, a&b would arrive
        // as a value a and a second parameter b.
        ASSERT_TRUE(
            WriteFile(Home() / "settings.json", JObject{{"AdURL", server.Url()}, {"QuroAppID", "a&b"}}.ToString()));
        server.Reply("/poster.png", Bitmap({40, 30}, {90, 170, 220, 255}).EncodePng());
        Offer({});
    }

    // Each call starts from the same default ad, so changes from an earlier call do not add up. An
    // ad that the game already holds stays as it is until the next fetch.
    void Offer(const JObject& changes) {
        JObject ad{{"id", 7}, {"type", 1}, {"url", Link}, {"img", server.Url("/poster.png")}};
        server.Reply(GetAd, JObject{{"code", 1}, {"data", ad.Merge(changes)}}.ToString());
    }
    // A refusal is still a reply with code 1, unlike the failed claim with code 0 and a message.
    void Grant(bool reward) {
        server.Reply(GetReward, JObject{{"code", 1}, {"data", JObject{{"reward", reward}}}}.ToString());
    }

    static AdsModule& Ads() { return *Client::Ins->Ads; }
    void Settle() {
        ASSERT_TRUE(session.WaitFor([] { return Engine::Get().Web().IsIdle(); }, 20));
        Frames(2);
    }
    void Fetch() {
        Ads().QuroAds->GetAd();
        Settle();
    }
    // The callback may run after this has returned, or several times, so the results go into a
    // list on the fixture.
    void Show() {
        Ads().ShowQuroAd([this](bool granted) { answers.push_back(granted); });
        Settle();
        Wait(0.6f);
    }

    AdServer server;
    std::vector<bool> answers;
};

TEST_F(QuroAdsTest, ThePhoneReadsTheLinkFromTheScreenAndTheRewardIsClaimedWithOk) {
    Grant(true);
    Show();
    EXPECT_TRUE(ShowsKey("QuroAdDialog_InstallHint"));
    EXPECT_FALSE(ShowsKey("QuroAdDialog_ViewHint"));
    const std::filesystem::path shot = Home() / "ad.png", read = Home() / "read.txt";
    session.Shot(shot);
    // Needs the zbarimg program. It exits with an error if it finds no code in the picture, and it
    // ends the text with a newline, which the comparison below adds.
    ASSERT_EQ(std::system(fmt::format("zbarimg -q --raw --nodbus '{}' > '{}'", shot.string(), read.string()).c_str()),
              0);
    EXPECT_EQ(ReadFile(read), std::string(Link) + "\n");

    Push(Key::Return);
    Settle();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(IsOpen("UI/QuroAdDialog"));
    const httplib::Params form{{"app_id", "a&b"}, {"udid", Client::Ins->Native->GetDeviceID()}, {"adv_id", "7"}};
    EXPECT_THAT(server.Forms(GetReward), ElementsAre(form));
    // One request came with the start and one with the closing. Show used the ad that was already
    // there.
    EXPECT_EQ(server.Forms(GetAd).size(), 2u) << "closing fetches the next one";

    Show();
    EXPECT_TRUE(Ads().QuroAdInfo()->ADTexture);
    EXPECT_EQ(server.Forms("/poster.png").size(), 1u) << "the picture comes from the cache";
}

TEST_F(QuroAdsTest, BackWorksOnlyAfterThreeSeconds) {
    Show();
    Push(Key::Escape);
    // Show has already waited 0.6 seconds, so this makes about 2.1, still under three. The further
    // second below makes about 3.1, and then Back works.
    Wait(1.5f);
    EXPECT_FALSE(playtest::FindControl("Close"));
    EXPECT_TRUE(IsOpen("UI/QuroAdDialog"));
    Wait(1);
    Push(Key::Escape);
    EXPECT_FALSE(IsOpen("UI/QuroAdDialog"));
    // Leaving without a claim does not call the callback, not even with false.
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(QuroAdsTest, ARefusedOrFailedClaimCanBeTriedAgain) {
    Show();
    Grant(false);
    Tap("Claim");
    Settle();
    server.Reply(GetReward, R"({"code": 0, "msg": "Not yet"})");
    Tap("Claim");
    Settle();
    EXPECT_TRUE(Shows("Not yet"));
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(IsOpen("UI/QuroAdDialog"));
}

TEST_F(QuroAdsTest, ALateAnswerPaysOnceAndClosesNothingElse) {
    Grant(true);
    Show();
    const Object& claim = *Focused()->GetObject();
    // Two clicks come before any reply, and Back closes the dialog while the claim is under way.
    // Settle lets the reply in only then: it has to pay once and must not take the main board for
    // the dialog.
    SendPointerClick(claim);
    SendPointerClick(claim);
    ModMenu::Ins()->Back();
    Settle();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
}

TEST_F(QuroAdsTest, ARewardedAdIsFetchedAnewAndClaimsNothing) {
    Offer({{"rewarded", true}, {"type", 2}});
    Fetch();
    Show();
    // The start, Fetch and Show account for one request each. Show asks again because the ad at
    // hand is already rewarded.
    EXPECT_EQ(server.Forms(GetAd).size(), 3u);
    EXPECT_TRUE(ShowsKey("QuroAdDialog_ViewHint"));
    Tap("Claim");
    Frames(10);
    EXPECT_TRUE(ShowsKey("QuroAd_AlreadyClaimed"));
    EXPECT_THAT(server.Forms(GetReward), testing::IsEmpty());

    ModMenu::Ins()->Back();
    Settle();
    server.Reply(GetAd, R"({"code": 0, "msg": "Sold out"})");
    Show();
    EXPECT_FALSE(IsOpen("UI/QuroAdDialog"));
    EXPECT_TRUE(Shows("Sold out"));
    // The only answer is from the Show that got no ad. The tap on Claim before it gave none.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(QuroAdsTest, ABadReplyIsAnsweredOnceAndKeepsTheAd) {
    // Each body is paired with a part of the error that it has to cause. The last two lack a
    // number that is read with AsInt, the code in one and a field of the ad in the other.
    const std::pair<const char*, std::string> cases[] = {{"<html>", LocalizedUtil::T("QuroAd_EmptyReply")},
                                                         {R"({"code": 0, "msg": "No"})", "No"},
                                                         {R"({"data": {}})", "AsInt"},
                                                         {R"({"code": 1, "data": {"id": 8}})", "AsInt"}};
    for (const auto& [body, reason] : cases) {
        server.Reply(GetAd, body);
        std::vector<std::string> errors;
        // A success is recorded as an empty text, which contains no reason and so fails. Exactly
        // one entry is expected, so a second call of the callback fails too.
        Ads().QuroAds->GetAd(
            [&](bool ok, const auto&, const std::string& error) { errors.push_back(ok ? "" : error); });
        Settle();
        EXPECT_THAT(errors, ElementsAre(testing::HasSubstr(reason))) << body;
        // The ad from the start survives, even after the last body, which brings an id of 8 but is
        // incomplete.
        EXPECT_EQ(Ads().QuroAdInfo()->ID, 7);
    }
}

TEST_F(QuroAdsTest, OnlyWebAddressesAreFetchedOrEncoded) {
    // The picture really exists, so a missing file cannot be the cause when the texture stays
    // empty.
    ASSERT_TRUE(WriteFile(Home() / "private.png", Bitmap({4, 4}, {0, 0, 0, 255}).EncodePng()));
    Offer({{"img", "file://" + (Home() / "private.png").string()}});
    Fetch();
    Show();
    EXPECT_FALSE(Ads().QuroAdInfo()->ADTexture);
    EXPECT_TRUE(Logged("Download Texture Fail! Error:"));

    // Set before Back, because closing fetches the next ad. The image is the default poster again,
    // so only the code may be missing.
    Offer({{"url", "sms:12345"}});
    ModMenu::Ins()->Back();
    Settle();
    Show();
    EXPECT_TRUE(Ads().QuroAdInfo()->ADTexture);
    EXPECT_FALSE(Ads().QuroAdInfo()->QRCodeTexture);
}

// It is Friday, a little after eight.
TEST_F(QuroAdsTest, TheHidingWindowGoesByWeekdayAndHour) {
    // A window is a range of weekdays and a range of hours, and the flag says whether ads show.
    // Friday is 5 and the hour is 8. The last day counts and days may wrap: 4 to 1 includes
    // Friday, 6 to 4 does not. The last hour does not count, so 0 to 8 is over while 8 to 9 hides.
    // Malformed windows, such as a day 9 or missing hours, hide nothing.
    const std::pair<const char*, bool> cases[] = {
        {"[[1,5],[0,24]]", false}, {"[[5,5],[8,9]]", false}, {"[[4,1],[0,24]]", false}, {"[[5,0],[0,24]]", false},
        {"[[6,4],[0,24]]", true},  {"[[5,5],[0,8]]", true},  {"[[5,5],[9,24]]", true},  {"[[1,9],[0,24]]", true},
        {"[[1,5]]", true},         {"[5,5]", true},          {"[[5],[0,24]]", true}};
    EXPECT_TRUE(Ads().IsQuroAdReady());
    // Malformed windows log an error, which would otherwise fail the test.
    AllowError("AdHideTime");
    for (const auto& [window, shows] : cases) {
        Client::Ins->Config.AdHideTime = JArray::Parse(window);
        EXPECT_EQ(Ads().IsQuroAdReady(), shows) << window;
    }
    EXPECT_TRUE(Logged("AdHideTime [[1,9],[0,24]] is not"));
    // A range that wraps is valid and must not be reported.
    EXPECT_FALSE(Logged("AdHideTime [[6,4]"));
}

using DesktopEditionTest = support::GameFixture;

TEST_F(DesktopEditionTest, HasNeitherOurAdsNorTheFocus) {
    if (Client::Ins->Config.TVMode) GTEST_SKIP() << "this is a build of the television edition";
    EXPECT_FALSE(Client::Ins->Ads->IsQuroAdReady());
    // The callback must not run at all, not even with false.
    Client::Ins->Ads->ShowQuroAd([](bool) { ADD_FAILURE(); });
    Press(Key::Down);
    Press(Key::Return);
    Wait(0.5f);
    EXPECT_THAT(playtest::OpenScreens(), ElementsAre("UI/MainBoard"));
}

}  // namespace
