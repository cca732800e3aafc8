/*
 * Connects two scene components to AdsModule, each choosing between a native and a float
 * advertisement by its own enum. NativeAds acts on its screen's events, ShowFloatNativeAds on a
 * delay after its start.
 */
#include "client/ads/native_ads.h"

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "engine/assets/type.h"
#include "engine/render/camera.h"

namespace client {

using namespace engine;

void NativeAds::Describe(Type<NativeAds>& type) {
    type.Field("adsType", &NativeAds::adsType);
    type.Field("rect", &NativeAds::rect);
}

void NativeAds::ShowAds() const {
    // Without a main camera AdsModule reads the rectangle's corners as pixels, whereas
    // ShowFloatNativeAds shows nothing.
    if (adsType == AdsType::Float) return Client::Ins->Ads->ShowFloat(rect, Camera::Main(), {});
    Client::Ins->Ads->ShowNative(rect, Camera::Main(), {});
}

void NativeAds::HideAds() const {
    if (adsType == AdsType::Float) return Client::Ins->Ads->HideFloat();
    Client::Ins->Ads->HideNative();
}

void ShowFloatNativeAds::Describe(Type<ShowFloatNativeAds>& type) {
    type.Field("waitTime", &ShowFloatNativeAds::waitTime);
    type.Field("type", &ShowFloatNativeAds::adsType);
}

Routine ShowFloatNativeAds::ShowAds() {
    co_await Seconds(waitTime);
    // The camera and the client are looked up after the wait, because either may have gone or
    // changed during it.
    const Camera* camera = Camera::Main();
    if (!Client::Ins || !camera) co_return;
    // `Other` matches neither test, here or in HideAds, so it leaves the host alone.
    if (adsType == NativeAdsType::NativeAds) Client::Ins->Ads->ShowNative(GetObject(), camera, {});
    if (adsType == NativeAdsType::FloatAds) Client::Ins->Ads->ShowFloat(GetObject(), camera, {});
}

void ShowFloatNativeAds::HideAds() const {
    if (!Client::Ins) return;
    if (adsType == NativeAdsType::NativeAds) Client::Ins->Ads->HideNative();
    if (adsType == NativeAdsType::FloatAds) Client::Ins->Ads->HideFloat();
}

}  // namespace client
