// The bridge to the host: the game's only way to advertisements, the store, sign-in and the rest of the system.
#pragma once

#include "client/core/base_module.h"
#include "client/native/native_delegate.h"

namespace client {

// The inline methods pass their arguments on to the host: a JSON object goes over as text, and a
// handler as the number that Wrap returns for it. The host answers by that number through
// nativeDelegate.
class NativeModule : public BaseModule {
public:
    using Text = std::string_view;
    using JObject = framework::JObject;
    // May be empty. A screen that can close before the answer wraps its handler in Bind.
    using Handler = const NativeHandler&;

    // `done` runs after the host's first answer, not inside this call. Code that needs the native
    // configuration or LoginData must wait for it.
    void Init(engine::Action done) override;

    // For what the host reports unasked. Unlike a handler given to Wrap, this one may run many
    // times, and it runs inside the host's call instead of a frame later.
    void RegisterEvent(Text event, engine::Owner owner, Handler handler) {
        nativeDelegate.RegisterEvent(event, owner, handler);
    }
    void RemoveEvent(Text event, engine::Owner owner) { nativeDelegate.RemoveEvent(event, owner); }

    // The first one found is stored, and wins from then on.
    std::string GetDeviceID();
    // Asks the host and parses its text at each call; nothing is kept here, unlike the device ID.
    JObject GetDeviceInfo() { return JObject::OptParse(Host().GetDeviceInfo()); }
    // Granted at once: no host has to ask.
    void RequestTracking(Handler reply);

    // ---- The system
    std::string GetChannelName() { return Host().GetChannelName(); }
    std::string GetPkgType() { return Host().GetPkgType(); }
    // The parameters go over as they are, not as JSON text.
    void ReportEvent(Text actionId, const framework::EventParameters& parameters) {
        Host().ReportEvent(actionId, parameters);
    }
    void LocalNotification(Text title, Text message, std::int64_t unixMillis, bool isRepeatDay) {
        Host().LocalNotification(title, message, unixMillis, isRepeatDay);
    }
    void CleanNotification() { Host().CleanNotification(); }
    // Does not look at the address. OpenWebPage tests for "://" first and shows a tip if that is
    // missing, so screens should go through it.
    void OpenNativeView(Text url) { Host().OpenWebView(url); }
    void Review() { Host().Review(); }
    void MoreGame() { Host().MoreGame(); }
    void Share(Text text, Text imagePath, Text url) { Host().Share(text, imagePath, url); }
    void Vibrator(int duration, int amplitude) { Host().Vibrator(duration, amplitude); }
    void CameraScan(Handler reply) { Host().CameraScan(Wrap(reply)); }
    // `png` is a view that carries its own length, so zero bytes inside it do no harm. It owns
    // nothing: the caller's data must last through the call.
    void SavePhoto(Handler reply, Text fileName, Text png) { Host().SavePhoto(Wrap(reply), fileName, png); }
    void Home() { Host().Home(); }
    void Quit() { Host().Quit(); }

    // ---- The player's account
    void Login(const JObject& ext, Handler reply) { Host().Login(ext.ToString(), Wrap(reply)); }
    void Logout() { Host().Logout(); }
    void OpenUserCenter() { Host().OpenUserCenter(); }
    // SNSButton looks for a true `Status` in the reply, and treats a reply that is no JSON object
    // as a failure.
    void ConnectSNS(Text snsName, Handler reply) { Host().ConnectSNS(snsName, Wrap(reply)); }
    void InitLeaderboard() { Host().InitLeaderboard(); }
    void ShowLeaderboard(Text id) { Host().ShowLeaderboard(id); }
    void ReportLeaderboard(Text id, Text score) { Host().ReportLeaderboard(id, score); }
    void CheckCloudArchive(Text fileName, Handler reply) { Host().CheckCloudArchive(fileName, Wrap(reply)); }
    void UploadCloudArchive(Text fileName, Handler reply) { Host().UploadCloudArchive(fileName, Wrap(reply)); }
    void DownloadCloudArchive(Text fileName, Handler reply) { Host().DownloadCloudArchive(fileName, Wrap(reply)); }

    // ---- The store
    void Order(const JObject& info, Handler reply) { Host().Order(info.ToString(), Wrap(reply)); }
    void Restore(const JObject& info, Handler reply) { Host().Restore(info.ToString(), Wrap(reply)); }
    void CheckSubscription(const JObject& info, Handler reply) {
        Host().CheckSubscription(info.ToString(), Wrap(reply));
    }
    void UpdatePrice(const JObject& info) { Host().UpdatePrice(info.ToString()); }

    // ---- Advertisements
    void InitAds() { Host().InitAds(); }
    void UpdateAdsConfig(const JObject& info) { Host().UpdateAdsConfig(info.ToString()); }
    // Answers by its return value, while ShowVideoAds reports later through its handlers.
    bool IsVideoAdsReady(Text placement) { return Host().IsVideoAdsReady(placement); }
    // Each handler gets a number of its own, so an answer to `start` leaves `finish` waiting. C++
    // does not fix which argument is evaluated first, so nothing may rely on which one has the
    // lower number.
    void ShowVideoAds(Text placement, Handler start, Handler finish) {
        Host().ShowVideoAds(placement, Wrap(start), Wrap(finish));
    }
    void ShowInterAds(Text placement, Handler start, Handler finish) {
        Host().ShowInterAds(placement, Wrap(start), Wrap(finish));
    }
    void ShowBannerAds(Text placement, Handler start, Handler finish) {
        Host().ShowBannerAds(placement, Wrap(start), Wrap(finish));
    }
    void HideBannerAds() { Host().HideBannerAds(); }
    void ShowNativeAds(Text placement, Text area) { Host().ShowNativeAds(placement, area); }
    void HideNativeAds() { Host().HideNativeAds(); }
    void ShowFloatAds(Text placement, Text area) { Host().ShowFloatAds(placement, area); }
    void HideFloatAds() { Host().HideFloatAds(); }
    void ShowBoxAds(Text placement, Text area) { Host().ShowBoxAds(placement, area); }
    void HideBoxAds() { Host().HideBoxAds(); }

    // Public because BridgeListener, which stands outside this class, passes the host's answers
    // and events to it.
    NativeDelegate nativeDelegate;

private:
    static framework::NativeHost& Host() { return framework::NativeHost::Ins(); }
    // Stores a copy of the handler, so the caller's may be a temporary. A number is used up by its
    // first answer, so each request needs a new call. An empty handler gives NoCallback and stores
    // nothing.
    framework::CallbackId Wrap(Handler handler) { return nativeDelegate.WrapCallback(handler); }

    // Empty until the first GetDeviceID, then kept so that later calls need neither the
    // preferences nor the host.
    std::string deviceID;
};

}  // namespace client
