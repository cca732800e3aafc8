#include <future>

#include "client/core/client.h"
#include "client/core/services.h"
#include "client/dialogs/cd_key_dialog.h"
#include "client/dialogs/loading_dialog.h"
#include "client/dialogs/setting_dialog.h"
#include "economy/inventory/common_service.h"
#include "engine/net/web_client.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/audio/audio_manager.h"
#include "framework/text/localization.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/certificate.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace client {
namespace {

using namespace framework;
using economy::ItemType;
using SettingsTest = support::GameFixture;

TEST_F(SettingsTest, MusicSoundAndLanguageHoldAfterARestart) {
    SettingDialog::Show();
    Tap("Music");
    Tap("Language");
    Wait(1);
    EXPECT_FALSE(playtest::FindControl("Lang_en")) << "the current language takes no taps";
    Tap("Lang_zht");
    EXPECT_EQ(ModMenu::Ins()->Groups().size(), 1u);

    Restart();
    EXPECT_EQ(Localization::Language(), LanguageEnum::zht);
    EXPECT_FALSE(AudioManager::Ins()->musicPlayer->IsEnable());
    EXPECT_TRUE(AudioManager::Ins()->sfxPlayer->IsEnable());
}

TEST_F(SettingsTest, ButtonsFollowTheConfigurationAndTheStoredConnections) {
    EncryptedPrefs::SetBool("SNS_Google", true);
    SettingDialog::Show();
    Wait(1);
    EXPECT_FALSE(playtest::FindControl("Redeem"));

    Client::Ins->Config.UpdateThirdConfig(
        JObject{{"SupportCDKey", true}, {"SupportSNS", true}, {"SupportFeedback", false}});
    Frames(2);
    EXPECT_TRUE(playtest::FindControl("Redeem"));
    EXPECT_FALSE(playtest::FindControl("Feedback"));
    EXPECT_FALSE(playtest::FindControl("Google"));
    Tap("Facebook");
    Wait(.5f);
    EXPECT_TRUE(Shows("Connect Failed!"));
    EXPECT_TRUE(playtest::FindControl("Facebook"));
}

TEST_F(SettingsTest, TheLoadingDialogClosesItselfAndNotWhatOpenedOverIt) {
    bool isDone = false;
    LoadingDialog::Show([&] { isDone = !IsOpen("UI/LoadingDialog"); });
    CommonDialog::Alert("Meanwhile");
    Wait(.9f);
    EXPECT_FALSE(isDone);
    Wait(.2f);
    EXPECT_TRUE(isDone);
    EXPECT_TRUE(IsOpen("UI/CommonDialog"));
}

// The server pays for the first request, among entries that are no items, and refuses the later ones.
class RedeemTest : public support::GameFixture {
protected:
    void BeforeEveryStart() override { engine::Engine::Get().Web().SetExtraCaFile(certificate.File()); }
    void BeforeFirstStart() override {
        server.Post("/api/client/useredeemcode", [this](const auto&, auto& out, const auto&) {
            if (hold.valid()) hold.wait();
            out.body = ++requests > 1
                           ? R"({"E":"Already used"})"
                           : R"({"P":[7,{"ItemId":102},{"ItemId":9,"Amount":1},{"ItemId":102,"Amount":50}]})";
        });
        server.set_keep_alive_max_count(1);
        site.emplace(server);
        ASSERT_TRUE(WriteFile(Home() / "settings.json",
                              JObject{{"PlatformURL", site->Url("", "https://localhost")}}.ToString()));
        AllowError("[TaviGameCenter] Report failed");
        AllowError("no item");
    }

    void Redeem() {
        CDKeyDialog::Show();
        Tap("Confirm");
        Tap("Code");
        session.Type("PURR");
        Tap("Confirm");
    }
    static int Diamonds() { return Services::Common->GetItemAmount(ItemType::Diamond); }

    std::atomic<int> requests = 0;
    std::shared_future<void> hold;
    const support::Certificate certificate;
    httplib::SSLServer server{certificate.Public(), certificate.Key()};
    std::optional<support::Listening> site;
};

TEST_F(RedeemTest, ACodePaysItsGoodEntriesOnce) {
    const int before = Diamonds();
    Redeem();
    Until("UI/GetItemDialog");
    EXPECT_FALSE(IsOpen("UI/CDKeyDialog"));
    Redeem();
    EXPECT_TRUE(session.WaitFor([] { return Shows("Already used"); }, 10));
    EXPECT_TRUE(IsOpen("UI/CDKeyDialog"));
    EXPECT_EQ(Diamonds(), before + 50);
    EXPECT_EQ(requests, 2) << "an empty code is not sent";
}

TEST_F(RedeemTest, ALateAnswerIsPaidAndClosesNothingElse) {
    std::promise<void> release;
    hold = release.get_future();
    const int before = Diamonds();
    Redeem();
    Tap("Confirm");
    Tap("Close");
    release.set_value();
    Until("UI/GetItemDialog");
    Wait(.5f);
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
    EXPECT_EQ(Diamonds(), before + 50);
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace client
