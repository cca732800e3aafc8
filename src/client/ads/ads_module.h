// The host's advertisements, without the game's rules for them (see AdService).
#pragma once

#include "client/core/base_module.h"
#include "client/native/native_delegate.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace client {

class AdsModule : public BaseModule {
public:
    void Init(engine::Action done) override;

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

    bool IsRemoveAds = false;
};

}  // namespace client
