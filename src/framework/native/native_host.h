// What the game asks of the system that it runs on. Objects cross as JSON text, and everything happens on the main
// thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace framework {

// Names the handler that waits for one answer.
using CallbackId = int;
inline constexpr CallbackId NoCallback = -1;

using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, int, double>>>;

// What a host announces of its own accord.
namespace host_event {
inline constexpr std::string_view ConfigUpdate = "Config.Update";
inline constexpr std::string_view Logout = "User.Logout";
inline constexpr std::string_view IAPUpdate = "IAP.Update";
inline constexpr std::string_view IAPResult = "IAP.Result";
}  // namespace host_event

class NativeListener {
public:
    virtual ~NativeListener() = default;
    // Where an operation has no "Status", any object means success and any other text failure.
    virtual void OnCallback(CallbackId id, std::string_view content) = 0;
    virtual void OnEvent(std::string_view event, std::string_view content) = 0;
};

// An operation that a host does not override throws std::runtime_error.
class NativeHost {
public:
    using Text = std::string_view;

    // The host lasts for the run.
    static void Install(std::unique_ptr<NativeHost> host);
    static NativeHost& Ins();

    virtual ~NativeHost() = default;

    // ---- The system
    virtual void SetCallback(std::unique_ptr<NativeListener>) { Missing("setCallback"); }
    virtual void Init(CallbackId) { Missing("init"); }
    virtual std::string GetChannelName() { Missing("getChannelName"); }
    virtual std::string GetPkgType() { Missing("getPkgType"); }
    virtual std::string GetDeviceID() { Missing("getDeviceID"); }
    virtual std::string GetDeviceInfo() { Missing("getDeviceInfo"); }
    virtual void ReportEvent(Text /*actionId*/, const EventParameters&) { Missing("reportEvent"); }
    virtual void LocalNotification(Text /*title*/, Text /*message*/, std::int64_t /*unixMillis*/, bool /*daily*/) {
        Missing("localNotification");
    }
    virtual void CleanNotification() { Missing("cleanNotification"); }
    virtual void OpenWebView(Text /*url*/) { Missing("openWebView"); }
    virtual void Review() { Missing("review"); }
    virtual void MoreGame() { Missing("moreGame"); }
    virtual void Share(Text /*text*/, Text /*imagePath*/, Text /*url*/) { Missing("share"); }
    virtual void Vibrator(int /*duration*/, int /*amplitude*/) { Missing("vibrator"); }
    virtual void CameraScan(CallbackId) { Missing("cameraScan"); }
    virtual void SavePhoto(CallbackId, Text /*fileName*/, Text /*png*/) { Missing("savePhoto"); }
    virtual void Home() { Missing("home"); }
    virtual void Quit() { Missing("quit"); }

    // ---- The player's account
    virtual void Login(Text /*ext*/, CallbackId) { Missing("login"); }
    virtual void Logout() { Missing("logout"); }
    virtual void OpenUserCenter() { Missing("openUserCenter"); }
    virtual void ConnectSNS(Text /*network*/, CallbackId) { Missing("connectSNS"); }
    virtual void InitLeaderboard() { Missing("initLeaderboard"); }
    virtual void ShowLeaderboard(Text /*id*/) { Missing("showLeaderboard"); }
    virtual void ReportLeaderboard(Text /*id*/, Text /*score*/) { Missing("reportLeaderboard"); }
    virtual void CheckCloudArchive(Text /*fileName*/, CallbackId) { Missing("checkCloudArchive"); }
    virtual void UploadCloudArchive(Text /*fileName*/, CallbackId) { Missing("uploadCloudArchive"); }
    virtual void DownloadCloudArchive(Text /*fileName*/, CallbackId) { Missing("downloadCloudArchive"); }

    // ---- The store
    virtual void Order(Text /*order*/, CallbackId) { Missing("order"); }
    virtual void Restore(Text /*order*/, CallbackId) { Missing("restore"); }
    virtual void CheckSubscription(Text /*order*/, CallbackId) { Missing("checkSubscription"); }
    virtual void UpdatePrice(Text /*products*/) { Missing("updatePrice"); }

    // ---- Advertisements. An area is "left|top|width|height", in fractions of the screen.
    virtual void InitAds() { Missing("initAds"); }
    virtual void UpdateAdsConfig(Text /*config*/) { Missing("updateAdsConfig"); }
    virtual bool IsVideoAdsReady(Text /*placement*/) { Missing("isVideoAdsReady"); }
    virtual void ShowVideoAds(Text /*placement*/, CallbackId /*start*/, CallbackId /*finish*/) {
        Missing("showVideoAds");
    }
    virtual void ShowInterAds(Text /*placement*/, CallbackId /*start*/, CallbackId /*finish*/) {
        Missing("showInterAds");
    }
    virtual void ShowBannerAds(Text /*placement*/, CallbackId /*start*/, CallbackId /*finish*/) {
        Missing("showBannerAds");
    }
    virtual void HideBannerAds() { Missing("hideBannerAds"); }
    virtual void ShowNativeAds(Text /*placement*/, Text /*area*/) { Missing("showNativeAds"); }
    virtual void HideNativeAds() { Missing("hideNativeAds"); }
    virtual void ShowFloatAds(Text /*placement*/, Text /*area*/) { Missing("showFloatAds"); }
    virtual void HideFloatAds() { Missing("hideFloatAds"); }
    virtual void ShowBoxAds(Text /*placement*/, Text /*area*/) { Missing("showBoxAds"); }
    virtual void HideBoxAds() { Missing("hideBoxAds"); }

private:
    [[noreturn]] static void Missing(std::string_view operation);
};

}  // namespace framework
