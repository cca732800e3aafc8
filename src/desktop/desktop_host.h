// The host on a Linux desktop. It answers every operation, and where the desktop has no such thing it says so.
#pragma once

#include "desktop/host_setup.h"
#include "engine/core/ref.h"
#include "framework/json/json.h"
#include "framework/native/native_host.h"

namespace desktop {

class DesktopHost : public framework::NativeHost, public engine::Tracked {
public:
    using CallbackId = framework::CallbackId;

    explicit DesktopHost(HostSetup hostSetup);

    // ---- The system
    void SetCallback(std::unique_ptr<framework::NativeListener> newListener) override {
        listener = std::move(newListener);
    }
    void Init(CallbackId reply) override;
    std::string GetChannelName() override { return "desktop"; }
    std::string GetPkgType() override { return "linux"; }
    // A desktop has no identifier meant for games, so the game makes its own.
    std::string GetDeviceID() override { return {}; }
    std::string GetDeviceInfo() override;
    void ReportEvent(Text actionId, const framework::EventParameters& parameters) override;
    void LocalNotification(Text title, Text message, std::int64_t unixMillis, bool daily) override;
    void CleanNotification() override;
    void OpenWebView(Text url) override;
    void Review() override { OpenPageFromSettings("ReviewURL"); }
    void MoreGame() override { OpenPageFromSettings("MoreGameURL"); }
    void Share(Text, Text, Text) override { Lacks("sharing"); }
    void Vibrator(int, int) override {}
    void CameraScan(CallbackId reply) override { Refuse(reply); }
    void SavePhoto(CallbackId reply, Text fileName, Text png) override;
    void Home() override { Lacks("a launcher to return to"); }
    void Quit() override;

    // ---- The player's account: always a local visitor
    void Login(Text ext, CallbackId reply) override;
    void Logout() override;
    void OpenUserCenter() override { Lacks("a user centre"); }
    void ConnectSNS(Text, CallbackId reply) override { Answer(reply, {{"Status", false}}); }
    void InitLeaderboard() override {}
    void ShowLeaderboard(Text) override { Lacks("leaderboards"); }
    void ReportLeaderboard(Text, Text) override { Lacks("leaderboards"); }
    void CheckCloudArchive(Text, CallbackId reply) override { Refuse(reply); }
    void UploadCloudArchive(Text, CallbackId reply) override { Refuse(reply); }
    void DownloadCloudArchive(Text, CallbackId reply) override { Refuse(reply); }

    // ---- The practice store, which takes no money and keeps no receipts
    void Order(Text order, CallbackId reply) override;
    void Restore(Text, CallbackId reply) override { Refuse(reply); }
    void CheckSubscription(Text, CallbackId reply) override { Answer(reply, {{"IsAvailable", false}}); }
    void UpdatePrice(Text products) override;

    // ---- Advertisements: a clip of the cats for a video, and nothing drawn for the rest
    void InitAds() override {}
    void UpdateAdsConfig(Text config) override;
    bool IsVideoAdsReady(Text) override;
    void ShowVideoAds(Text, CallbackId start, CallbackId finish) override { PlayClip(true, start, finish); }
    void ShowInterAds(Text, CallbackId start, CallbackId finish) override { PlayClip(false, start, finish); }
    void ShowBannerAds(Text, CallbackId start, CallbackId finish) override;
    void HideBannerAds() override {}
    void ShowNativeAds(Text, Text) override {}
    void HideNativeAds() override {}
    void ShowFloatAds(Text, Text) override {}
    void HideFloatAds() override {}
    void ShowBoxAds(Text, Text) override {}
    void HideBoxAds() override {}

private:
    static void Lacks(std::string_view feature);

    void Answer(CallbackId id, const framework::JObject& answer);
    // Answers with no object, which is failure.
    void Refuse(CallbackId id);
    void Raise(std::string_view event, const framework::JObject& content);

    framework::JObject ReadSettings() const;
    void AnnounceChangedSettings();
    void OpenPageFromSettings(std::string_view key);
    void PlayClip(bool rewarded, CallbackId start, CallbackId finish);

    HostSetup setup;
    framework::JObject settings;
    std::unique_ptr<framework::NativeListener> listener;
};

}  // namespace desktop
