#include "desktop/desktop_host.h"
#include "engine/assets/assets.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/game_fixture.h"

namespace client {
namespace {

using namespace framework;

// The desktop draws no such advertisements, so this host notes what it is asked for.
class NotingHost : public desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;

    void ShowNativeAds(Text, Text) override { calls += "+native "; }
    void HideNativeAds() override { calls += "-native "; }
    void ShowFloatAds(Text, Text) override { calls += "+float "; }
    void HideFloatAds() override { calls += "-float "; }

    std::string calls;
};

using NativeAdsTest = support::GameFixture;

TEST_F(NativeAdsTest, OneFollowsItsScreenAndTheOtherItsObject) {
    auto host = std::make_unique<NotingHost>(desktop::HostSetup::Within(Home()));
    std::string& calls = host->calls;
    NativeHost::Install(std::move(host));
    Assets::AddTemplates("UI/Poster",
                         R"(<Object size="400"><NativeAds rect="#"/><ShowFloatNativeAds waitTime="1"/></Object>)");

    const UIGroup poster = ModMenu::Ins()->Overlay({"UI/Poster"});
    Wait(0.5f);
    ModMenu::Ins()->Overlay({"UI/AlphaBg"}).BackThis();
    Wait(1);
    poster.BackThis();
    Frames(1);
    EXPECT_EQ(calls, "+native -native +native +float -native -float ");
}

}  // namespace
}  // namespace client
