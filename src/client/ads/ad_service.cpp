/*
 * Decides whether an advertisement may be shown, and wraps the calls to AdsModule with music
 * control, reward payment and the ad-free period. The end of that period is kept in encrypted
 * prefs. While it runs, a one-second loop publishes the time left and finally switches
 * advertisements back on.
 */
#include "client/ads/ad_service.h"

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/defines.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace client {

using namespace engine;
using namespace framework;

namespace {

AdsModule& Ads() {
    return *Client::Ins->Ads;
}

NativeHandler PauseMusicThen(Action start) {
    return [start](const NativeReply&) {
        AudioManager::Ins()->PauseMusic();
        if (start) start();
    };
}

}  // namespace

void AdService::Load() {
    disappearTime = EncryptedPrefs::GetLong(Defines::RemoveAdsTime, 0);
    if (disappearTime <= TimeUtil::Timestamp()) return;
    // The native side is told of a period only as it starts or ends while the game runs, not again at every start.
    removeAdsEnable = true;
    StartPeriodCheck();
}

void AdService::ShowVideo(Action finish, Action start) {
    if (removeAdsEnable) {
        // Both callbacks run at once here, in the usual order, so the caller is paid without a
        // video.
        if (start) start();
        if (finish) finish();
        return;
    }
    if (!Ads().IsVideoReady()) {
        CommonTip::Show(LocalizedUtil::T("Video_Not_Ready"));
        return;
    }
    Ads().ShowVideo("", PauseMusicThen(start), [finish](const NativeReply& reply) {
        AudioManager::Ins()->UnPauseMusic();
        if (!reply || !(*reply)["Status"].OptBool()) {
            CommonTip::Show(LocalizedUtil::T("Video_Not_Complete"));
        } else if (finish) {
            // The reward waits for the end of the frame instead of running inside the native
            // reply.
            Timer::EndOfFrame(finish);
        }
    });
}

void AdService::ShowInter(std::string_view placement, Action finish, Action start) {
    // When it is not this placement's turn, neither `start` nor `finish` runs.
    if (!CheckInter(placement)) return;
    Log::Info("[{}] => ShowInter", placement);
    Ads().ShowInter(placement, PauseMusicThen(start), [finish](const NativeReply&) {
        AudioManager::Ins()->UnPauseMusic();
        if (finish) finish();
    });
}

bool AdService::CheckInter(std::string_view placement) {
    if (removeAdsEnable) return false;
    const std::optional<JObject> targets = Client::Ins->Config["InterAd"].GetObject();
    if (!targets || placement.empty()) return true;

    int& count = interCounts[std::string(placement)];
    // With a target of 3, calls one and two return false; the third returns true and resets the
    // count. A target of 1 or less lets each call through.
    if (++count < (*targets)[placement].OptInt()) return false;
    count = 0;
    return true;
}

void AdService::ShowBanner() {
    if (!removeAdsEnable) Ads().ShowBanner();
}

void AdService::HideBanner() {
    // Not tied to removeAdsEnable, since RemoveAdsDialog calls this just after a period has begun.
    Ads().HideBanner();
}

void AdService::EnableRemoveAds(std::int64_t seconds) {
    // At time 1000 with a stored end of 1600, buying 86400 seconds gives 88000; with a stored end
    // of 400 it gives 87400.
    disappearTime = std::max(EncryptedPrefs::GetLong(Defines::RemoveAdsTime, 0), TimeUtil::Timestamp()) + seconds;
    EncryptedPrefs::SetLong(Defines::RemoveAdsTime, disappearTime);
    SetRemoveAds(true);
    StartPeriodCheck();
}

void AdService::StartPeriodCheck() {
    // Extending a running period would otherwise leave two loops, each raising the event.
    periodCheck.Stop();
    periodCheck = Timer::LoopTask([this] { CheckPeriod(); }, 1);
}

void AdService::CheckPeriod() {
    const std::int64_t left = disappearTime - TimeUtil::Timestamp();
    // Listeners get the negative value while IsRemoveAdsEnable still returns true, because the
    // flag is cleared below.
    RemoveAdsTimeChanged(left);
    if (left >= 0) return;
    SetRemoveAds(false);
    periodCheck.Stop();
}

void AdService::SetRemoveAds(bool remove) {
    removeAdsEnable = remove;
    // Must be set before UpdateAdsConfig, which sends this field to the host.
    Ads().IsRemoveAds = remove;
    Ads().UpdateAdsConfig();
}

}  // namespace client
