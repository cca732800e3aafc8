// Two components that ask the host for an advertisement over a rectangle of a screen.
#pragma once

#include "engine/assets/value.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace client {

// Follows its screen: the advertisement goes while another screen lies on top.
class NativeAds : public framework::UIBehaviour {
public:
    enum class AdsType { Native, Float };

    static void Describe(engine::Type<NativeAds>& type);

    void OnUIShow(framework::UIArgs) override { ShowAds(); }
    void OnUIResume(bool) override { ShowAds(); }
    void OnUIPause(bool) override { HideAds(); }
    void OnUIClose() override { HideAds(); }

private:
    void ShowAds() const;
    void HideAds() const;

    AdsType adsType = AdsType::Native;
    engine::Ref<engine::Object> rect;
};

constexpr auto EnumNames(NativeAds::AdsType) {
    using enum NativeAds::AdsType;
    return std::to_array<engine::EnumName<NativeAds::AdsType>>({{"Native", Native}, {"Float", Float}});
}

enum class NativeAdsType { FloatAds, NativeAds, Other };

constexpr auto EnumNames(NativeAdsType) {
    return std::to_array<engine::EnumName<NativeAdsType>>({{"FloatAds", NativeAdsType::FloatAds},
                                                           {"NativeAds", NativeAdsType::NativeAds},
                                                           {"Other", NativeAdsType::Other}});
}

// Covers its own object, from `waitTime` after its start until it is disabled.
class ShowFloatNativeAds : public engine::Component {
public:
    static void Describe(engine::Type<ShowFloatNativeAds>& type);

private:
    void OnStart() override { Start(ShowAds()); }
    void OnDisable() override { HideAds(); }
    engine::Routine ShowAds();
    void HideAds() const;

    float waitTime = 0;
    NativeAdsType adsType = NativeAdsType::FloatAds;
};

}  // namespace client
