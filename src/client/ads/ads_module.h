// The host's advertisements, without the game's rules for them (see AdService).
#pragma once

#include <memory>

#include "client/core/base_module.h"
#include "client/native/native_delegate.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace client {

class QuroAdInfo;
class QuroAds;

class AdsModule : public BaseModule {
public:
    void Init(engine::Action done) override;
    void Ready() override;

    // Tells the host of IsRemoveAds.
    void UpdateAdsConfig();

    bool IsVideoReady(std::string_view placement = {});
    void ShowVideo(std::string_view placement, const NativeHandler& start, const NativeHandler& finish);
    void ShowInter(std::string_view placement, const NativeHandler& start, const NativeHandler& finish);
    void ShowBanner(std::string_view placement = {}, const NativeHandler& start = {}, const NativeHandler& finish = {});
    void HideBanner();

    // Over the object's rectangle. Without a camera its world corners are taken to be screen pixels.
    void ShowNative(const engine::Object* rect, const engine::Camera* camera, std::string_view placement);
    void ShowFloat(const engine::Object* rect, const engine::Camera* camera, std::string_view placement);
    void ShowBox(const engine::Object* rect, const engine::Camera* camera, std::string_view placement);
    void HideNative();
    void HideFloat();
    void HideBox();

    // ---- Our own advertisements. Outside the television edition there are none, and these do nothing.
    std::shared_ptr<client::QuroAdInfo> QuroAdInfo() const;
    // By the hour of the week alone.
    bool IsQuroAdReady() const;
    void ShowQuroAd(std::function<void(bool granted)> onReward);
    // Fetches the next one.
    void CloseQuroAd();

    bool IsRemoveAds = false;
    std::shared_ptr<client::QuroAds> QuroAds;

private:
    bool isFetchingToShow = false;
};

}  // namespace client
