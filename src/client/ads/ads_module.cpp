/*
 * Passes advertisement requests on to NativeModule, turning screen objects into area texts where
 * the host needs a position. Beside that it runs the television edition's own advertisements:
 * Ready fetches the first, ShowQuroAd opens the dialog, and closing the dialog fetches the next.
 * QuroAds stays null outside television mode, and the methods that use it check for that.
 */
#include "client/ads/ads_module.h"

#include "client/ads/television/quro_ad_dialog.h"
#include "client/ads/television/quro_ads.h"
#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "framework/common/number_text.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/dialogs/waiting.h"

namespace client {

using namespace engine;

namespace {

NativeModule& Native() {
    return *Client::Ins->Native;
}

// "left|top|width|height" in fractions of the screen, from its top left.
std::optional<std::string> AreaText(std::string_view operation, const Object* rect, const Camera* camera) {
    if (!rect) {
        Log::Error("[AdModule]:{} Rect is NULL", operation);
        return std::nullopt;
    }
    const auto toViewport = [&](Vec2 world) {
        // Dividing by the screen size brings pixel corners to the same 0 to 1 range that the
        // camera branch gives.
        return camera ? Camera::WorldToViewport(world) : world / Camera::ScreenSize();
    };
    const Rect view{toViewport(rect->WorldRect().min), toViewport(rect->WorldRect().max)};
    // The invariant culture keeps the decimal separator the same whatever the device's language.
    const auto text = [](float number) { return framework::NumberText(number, framework::InvariantCulture); };
    // Viewport y grows upwards while the text counts from the top, hence 1 - max.y. Corners (0.25,
    // 0.5) and (0.75, 0.75) give "0.25|0.25|0.5|0.25".
    return fmt::format("{}|{}|{}|{}", text(view.min.x), text(1 - view.max.y), text(view.Size().x), text(view.Size().y));
}

}  // namespace

void AdsModule::Init(Action done) {
    done();  // The start does not wait for an advertising network.
    Native().InitAds();
}

void AdsModule::Ready() {
    if (!Client::Ins->Config.TVMode) return;
    QuroAds = std::make_shared<client::QuroAds>();
    // Fetched ahead without a callback, so that ShowQuroAd can usually open the dialog without
    // waiting.
    QuroAds->GetAd();
}

void AdsModule::UpdateAdsConfig() {
    Native().UpdateAdsConfig({{"IsRemoveAds", IsRemoveAds}});
}

bool AdsModule::IsVideoReady(std::string_view placement) {
    return Native().IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(std::string_view placement, const NativeHandler& start, const NativeHandler& finish) {
    Native().ShowVideoAds(placement, start, finish);
}

void AdsModule::ShowInter(std::string_view placement, const NativeHandler& start, const NativeHandler& finish) {
    Native().ShowInterAds(placement, start, finish);
}

void AdsModule::ShowBanner(std::string_view placement, const NativeHandler& start, const NativeHandler& finish) {
    Native().ShowBannerAds(placement, start, finish);
}

void AdsModule::ShowNative(const Object* rect, const Camera* camera, std::string_view placement) {
    // A null rectangle is logged by AreaText and nothing is asked of the host.
    if (const auto area = AreaText("ShowNative", rect, camera)) Native().ShowNativeAds(placement, *area);
}

void AdsModule::ShowFloat(const Object* rect, const Camera* camera, std::string_view placement) {
    if (const auto area = AreaText("ShowFloat", rect, camera)) Native().ShowFloatAds(placement, *area);
}

void AdsModule::ShowBox(const Object* rect, const Camera* camera, std::string_view placement) {
    if (const auto area = AreaText("ShowBox", rect, camera)) Native().ShowBoxAds(placement, *area);
}

void AdsModule::HideBanner() {
    Native().HideBannerAds();
}

void AdsModule::HideNative() {
    Native().HideNativeAds();
}

void AdsModule::HideFloat() {
    Native().HideFloatAds();
}

void AdsModule::HideBox() {
    Native().HideBoxAds();
}

std::shared_ptr<QuroAdInfo> AdsModule::QuroAdInfo() const {
    // Callers must expect null even in television mode, as AdInfo can be empty until a fetch has
    // filled it.
    return QuroAds ? QuroAds->AdInfo : nullptr;
}

bool AdsModule::IsQuroAdReady() const {
    return QuroAds && QuroAds->IsShow();
}

void AdsModule::ShowQuroAd(std::function<void(bool)> onReward) {
    // A call made during a running fetch is dropped, and its onReward is not called.
    if (!QuroAds || isFetchingToShow) return;
    // An advertisement whose reward is still open is shown again without a fetch; a claimed one is
    // replaced first.
    if (QuroAdInfo() && !QuroAdInfo()->IsRewarded) return QuroAdDialog::Show(std::move(onReward));

    isFetchingToShow = true;
    framework::WaitTip::Show();
    QuroAds->GetAd([this, onReward = std::move(onReward)](bool ok, const auto&, const std::string& error) {
        // Cleared on success and failure alike, since a flag left set would block later calls.
        isFetchingToShow = false;
        framework::WaitTip::Hide();
        if (ok) return QuroAdDialog::Show(onReward);
        framework::CommonTip::Show(error);
        // A failed fetch counts as no reward, so the caller still gets its answer.
        if (onReward) onReward(false);
    });
}

void AdsModule::CloseQuroAd() {
    // QuroAdDialog calls this as it closes, so the fetch runs while the player is elsewhere.
    if (QuroAds) QuroAds->GetAd();
}

}  // namespace client
