#include "desktop/desktop_host.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/game_fixture.h"

namespace desktop {
namespace {

using namespace client;
using namespace framework;

class DesktopHostTest : public support::GameFixture {
protected:
    static NativeModule& Native() { return *Client::Ins->Native; }

    NativeHandler Note() {
        // An empty reply becomes "nothing", which keeps it apart from a reply whose fields say
        // false. The handler holds this fixture, so it must not be called after the test ends.
        return [this](const NativeReply& reply) { answers.push_back(reply ? reply->ToString() : "nothing"); };
    }

    std::vector<std::string> TakeAnswers() {
        // Gives replies that come later time to arrive. The exchange then empties the list, so the
        // next check sees new answers only.
        Wait(0.1f);
        return std::exchange(answers, {});
    }

    std::vector<std::string> answers;
};

using testing::ElementsAre;
using testing::StartsWith;

TEST_F(DesktopHostTest, WhatADesktopLacksIsNeverReportedAsSuccess) {
    Native().Restore({}, Note());
    Native().CameraScan(Note());
    Native().CheckCloudArchive("save", Note());
    Native().UploadCloudArchive("save", Note());
    Native().DownloadCloudArchive("save", Note());
    EXPECT_EQ(TakeAnswers(), std::vector<std::string>(5, "nothing"));

    // These two answer with an object rather than with nothing, and its field carries the refusal.
    Native().ConnectSNS("network", Note());
    Native().CheckSubscription({}, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(R"({"Status":false})", R"({"IsAvailable":false})"));
}

TEST_F(DesktopHostTest, ThePracticeStoreAnswersOnceHoweverItCloses) {
    // Each way of closing is paired with the start of its answer. Only Confirm yields an object,
    // while Cancel, Escape and a direct Back on the dialog stack all yield an empty reply.
    const std::pair<Action, std::string> endings[] = {
        {[&] { Tap("Confirm"); }, "{"},
        {[&] { Tap("Cancel"); }, "nothing"},
        {[&] { Press(Key::Escape); }, "nothing"},
        {[&] { ModTip::Ins()->Back(); }, "nothing"},
    };
    for (const auto& [close, answer] : endings) {
        Native().Order({{"name", "Tin of treats"}, {"usPrice", 0.99f}}, Note());
        Wait(1);
        EXPECT_TRUE(Shows("Tin of treats") && Shows("$0.99"));
        close();
        // A list of exactly one matcher also fails if closing the store answers a second time.
        EXPECT_THAT(TakeAnswers(), ElementsAre(StartsWith(answer)));
        EXPECT_FALSE(IsOpen("Desktop/PracticeStore"));
    }
}

TEST_F(DesktopHostTest, PhotosStayInThePicturesFolder) {
    Native().SavePhoto(Note(), "cat.png", "picture");
    // A name that leads out of the folder is refused with an empty reply, not shortened to
    // cat.png.
    Native().SavePhoto(Note(), "../cat.png", "picture");
    EXPECT_THAT(TakeAnswers(), ElementsAre(StartsWith("{"), "nothing"));
    EXPECT_EQ(ReadFile(Home() / "Pictures/cat.png"), "picture");

    // A plain file now holds the folder's name, so the photo can't be written and the reply must
    // say so.
    std::filesystem::remove_all(Home() / "Pictures");
    ASSERT_TRUE(WriteFile(Home() / "Pictures", "in the way"));
    Native().SavePhoto(Note(), "cat.png", "picture");
    EXPECT_THAT(TakeAnswers(), ElementsAre("nothing"));
}

TEST_F(DesktopHostTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    DesktopHost host({.openBrowser = [&](const std::string& address) { opened.push_back(address); }});
    // Only http and https followed by two slashes pass, in either letter case. A file address, an
    // option, a line break inside the address, an empty text and "http:x" are all dropped.
    for (const char* address :
         {"https://example.org/a", "file:///etc/passwd", "--help", "http://a\nb", "", "HTTP://example.org/B", "http:x"})
        host.OpenWebView(address);
    EXPECT_THAT(opened, ElementsAre("https://example.org/a", "HTTP://example.org/B"));
}

TEST_F(DesktopHostTest, SettingsAreReadAtTheStartAndOnResume) {
    ASSERT_TRUE(WriteFile(Home() / "settings.json", R"({"SupportCDKey": true, "StorePrices": {"tin": "1 €"}})"));
    Restart();
    EXPECT_TRUE(Client::Ins->Config.SupportCDKey);
    Native().RegisterEvent(host_event::IAPUpdate, Unowned(), Note());
    // The game asks about two products, but the settings price only "tin", so "jar" is left out of
    // the event. The euro sign comes back escaped.
    Native().UpdatePrice({{"tin", 0}, {"jar", 0}});
    EXPECT_THAT(TakeAnswers(), ElementsAre(R"({"tin":"1 \u20AC"})"));

    Engine::Get().SetPaused(true);
    // Written during the pause, so only a reread on resume can turn the flag off.
    ASSERT_TRUE(WriteFile(Home() / "settings.json", R"({"SupportCDKey": false})"));
    Engine::Get().SetPaused(false);
    EXPECT_FALSE(Client::Ins->Config.SupportCDKey);

    ASSERT_TRUE(WriteFile(Home() / "settings.json", "{broken"));
    Restart();
    EXPECT_TRUE(Logged("is not a JSON object"));
}

}  // namespace
}  // namespace desktop
