#include "client/core/client.h"

#include "client/analytics/stat_event.h"
#include "client/core/async_ext.h"
#include "client/events/client_event.h"
#include "client/native/native_module.h"
#include "desktop/desktop_host.h"
#include "framework/storage/encrypted_prefs.h"
#include "support/game_fixture.h"

namespace client {
namespace {

using namespace framework;
using ClientTest = support::GameFixture;

TEST(AsyncExt, EachStepWaitsForTheOneBefore) {
    std::string steps;
    Action held;
    const auto step = [&](char name, Action next) {
        steps += name;
        if (name == 'b') {
            held = next;
        } else {
            next();
        }
    };
    AsyncExt::ForEachAsync(std::vector{'a', 'b', 'c'}, step, [&] { steps += '.'; });
    EXPECT_EQ(steps, "ab");
    held();
    EXPECT_EQ(steps, "abc.");
    AsyncExt::ForEachAsync(std::vector<char>(), step, [&] { steps += '!'; });
    EXPECT_EQ(steps, "abc.!");
}

TEST(ClientConfig, HigherLayersWinAndFieldsKeepTheirValues) {
    ClientConfig config;
    int changes = 0;
    config.OnChange.Add(Unowned(), [&] { ++changes; });
    config.Set({{"SupportIAP", true}, {"TVMode", true}});

    config.UpdateThirdConfig(JObject{{"SupportCDKey", true}, {"SupportSNS", nullptr}});
    config.UpdateServerConfig(JObject{{"SupportCDKey", false}, {"SupportSNS", true}, {"AdHideTime", JArray{1}}});
    config.UpdateNativeConfig(JObject{{"SupportSNS", false}, {"share_url", "https://example.org"}});
    config.UpdateThirdConfig(std::nullopt);

    EXPECT_TRUE(config.SupportCDKey);
    EXPECT_TRUE(config.SupportSNS) << "a null falls through to the layer below";
    EXPECT_TRUE(config.SupportIAP);
    EXPECT_EQ(config.ShareURL, "https://example.org");
    EXPECT_TRUE(config.AdHideTime);
    EXPECT_TRUE(config["TVMode"].IsNone());
    EXPECT_EQ(changes, 4);

    config.UpdateThirdConfig(JObject{{"AdHideTime", "never"}});
    EXPECT_FALSE(config.AdHideTime);
}

TEST(ClientConfig, AnAddressThatCarriesSecretsIsTakenOnlyOverHttpsInAnyCase) {
    // An empty setting is no address at all, and is given back as it is.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org", true},   {"HTTPS://example.org", true},
        {"hTTpS://example.org", true},   {"", true},
        {"http://example.org", false},   {"https:/example.org", false},
        {"httpsx://example.org", false}, {"ftp://example.org", false},
        {"example.org", false},
    };
    for (const auto& [address, taken] : cases) {
        ClientConfig config;
        config.UpdateNativeConfig(JObject{{"PlatformURL", address}});
        EXPECT_EQ(config.SecureAddress("PlatformURL"), taken ? address : "") << address;
    }
}

TEST_F(ClientTest, AFailingListenerStopsOnlyThatTrigger) {
    const ClientEvent<int> event;
    std::string heard;
    const Tracked twice;
    auto gone = std::make_unique<Tracked>();
    event.Register(gone.get(), [&](int) { heard += "gone"; });
    event.Register(&twice, [&](int) { heard += 'a'; });
    event.Register(Unowned(), [&](int number) {
        if (number == 1) throw std::runtime_error("hairball");
    });
    event.Register(&twice, [&](int) { heard += 'c'; });
    gone.reset();

    AllowError("hairball");
    event.Trigger(1);
    event.Trigger(2);
    event.Remove(&twice);
    event.Trigger(3);
    EXPECT_EQ(heard, "aaca");
    EXPECT_TRUE(Logged("hairball"));
}

TEST_F(ClientTest, AReplyRunsOnceAFrameLaterAndAnEventAtOnce) {
    NativeDelegate bridge;
    std::vector<std::string> heard;
    const NativeHandler note = [&](const NativeReply& reply) {
        heard.push_back(reply ? reply->ToString() : "nothing");
    };
    EXPECT_EQ(bridge.WrapCallback(nullptr), NoCallback);
    const CallbackId first = bridge.WrapCallback(note), second = bridge.WrapCallback(note);
    bridge.RegisterEvent("Knock", Unowned(), note);

    bridge.OnCallback(first, R"({"a":1})");
    bridge.OnCallback(first, R"({"a":2})");
    bridge.OnCallback(second, "[1]");
    bridge.OnCallback(99, "{}");
    bridge.OnEvent("Knock", "{}");
    bridge.OnEvent("Unheard", "{}");
    EXPECT_THAT(heard, testing::ElementsAre("{}"));
    Frames(1);
    EXPECT_THAT(heard, testing::ElementsAre("{}", R"({"a":1})", "nothing"));
}

TEST_F(ClientTest, TheDeviceIDIsCleanedStoredAndNeverAllZeros) {
    struct Host : NativeHost {
        std::string GetDeviceID() override { return id; }
        std::string id;
    };
    auto made = std::make_unique<Host>();
    Host& host = *made;
    NativeHost::Install(std::move(made));

    EncryptedPrefs::SetString("UDID", "");
    host.id = "ab cd ";
    EXPECT_EQ(NativeModule().GetDeviceID(), "abcd");
    host.id = "00000000-0000-0000-0000-000000000000";
    EXPECT_EQ(NativeModule().GetDeviceID(), "abcd");
    EncryptedPrefs::SetString("UDID", "");
    EXPECT_THAT(NativeModule().GetDeviceID(), testing::MatchesRegex("[0-9a-f]{32}"));

    EXPECT_THAT([] { NativeModule().Review(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("NativeFunc review not found")));
    NativeHost::Install(std::make_unique<desktop::DesktopHost>(desktop::HostSetup::Within(Home())));
}

TEST_F(ClientTest, AnalyticsValuesArriveAsTextIntegerOrDouble) {
    StatEvent::Pause.Trigger({{"text", "7"}, {"int", 7}, {"long", std::int64_t{7}}, {"list", JArray{1, 2}}});
    EXPECT_TRUE(Logged(R"(Pause {"text":"7","int":7,"long":7.0,"list":"[1,2]"})"));
}

}  // namespace
}  // namespace client
