#include "client/ads/ad_service.h"

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "desktop/desktop_host.h"
#include "engine/scene/object.h"
#include "framework/common/time_util.h"
#include "support/game_fixture.h"

namespace client {
namespace {

using namespace framework;
using AdServiceTest = support::GameFixture;

TEST_F(AdServiceTest, OnlyAVideoWatchedToItsEndPays) {
    int rewards = 0, starts = 0;
    const auto ask = [&] { Services::Ad->ShowVideo([&] { ++rewards; }, [&] { ++starts; }); };

    ask();
    Wait(1);
    ask();
    Wait(0.5f);
    EXPECT_TRUE(ShowsKey("Video_Not_Ready"));
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_TRUE(ShowsKey("Video_Not_Complete"));
    EXPECT_EQ(rewards, 0);

    ask();
    WatchVideo();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(starts, 2);
}

TEST_F(AdServiceTest, AdFreePeriodsStackSurviveARestartAndEndOnce) {
    Services::Ad->EnableRemoveAds(10 * TimeUtil::OneH);
    Services::Ad->EnableRemoveAds(TimeUtil::OneDay);
    EXPECT_EQ(Services::Ad->DisappearTime() - TimeUtil::Timestamp(), 34 * TimeUtil::OneH);

    std::vector<std::int64_t> ticks;
    const auto listen = [&] {
        Services::Ad->RemoveAdsTimeChanged.Add(Unowned(), [&](std::int64_t left) { ticks.push_back(left); });
    };
    listen();
    Wait(2.5f);
    EXPECT_EQ(ticks.size(), 2u);

    const auto told = [&](std::string_view state) {
        return std::ranges::count_if(session.LogLines(), [&](const std::string& line) {
            return line.find(fmt::format(R"({{"IsRemoveAds":{}}})", state)) != line.npos;
        });
    };
    EXPECT_EQ(told("true"), 2);
    Restart();
    EXPECT_EQ(told("true"), 2) << "a start within a period does not tell it again";
    bool paid = false;
    Services::Ad->ShowVideo([&] { paid = true; });
    EXPECT_TRUE(paid);
    EXPECT_FALSE(Services::Ad->CheckInter(""));

    ticks.clear();
    listen();
    MoveClock(35 * TimeUtil::OneH);
    Wait(4);
    EXPECT_THAT(ticks, testing::ElementsAre(testing::Lt(0)));
    EXPECT_FALSE(Services::Ad->IsRemoveAdsEnable());
    EXPECT_EQ(told("false"), 1);
}

TEST_F(AdServiceTest, InterstitialsTakeTurnsByPlacement) {
    Client::Ins->Config.UpdateServerConfig(JObject{{"InterAd", JObject{{"win", 2}}}});
    for (const bool due : {false, true, false}) {
        EXPECT_EQ(Services::Ad->CheckInter("win"), due);
        EXPECT_TRUE(Services::Ad->CheckInter("unlisted"));
    }

    bool finished = false;
    Services::Ad->ShowInter("win", [&] { finished = true; });
    Press(Key::Escape);
    Wait(0.2f);
    EXPECT_TRUE(finished) << "an interstitial ends however it is left";
}

TEST_F(AdServiceTest, AnAreaIsMeasuredFromTheTopLeft) {
    struct Host : desktop::DesktopHost {
        using DesktopHost::DesktopHost;
        void ShowBoxAds(Text, Text area) override { Log::Info("area {}", area); }
    };
    NativeHost::Install(std::make_unique<Host>(desktop::HostSetup::Within(Home())));
    Object* slot = Object::Create("Slot");
    slot->SetSize({540, 480});
    slot->SetPosition({540, 240});

    Client::Ins->Ads->ShowBox(slot, nullptr, "");
    EXPECT_TRUE(Logged("area 0.25|0.75|0.5|0.25"));
    AllowError("[AdModule]:ShowBox Rect is NULL");
    Client::Ins->Ads->ShowBox(nullptr, nullptr, "");
    EXPECT_TRUE(Logged("ShowBox Rect is NULL"));
}

}  // namespace
}  // namespace client
