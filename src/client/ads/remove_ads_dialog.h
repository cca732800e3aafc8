// The offer to be rid of advertisements: a day for diamonds, or a month with the VIP membership.
#pragma once

#include "framework/common/time_util.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace client {

class RemoveAdsDialog : public framework::UIBehaviour {
public:
    static constexpr std::int64_t removeAdsDayTime = framework::TimeUtil::OneDay;
    static constexpr int DayCost = 500;

    static void Describe(engine::Type<RemoveAdsDialog>& type);
    // During an ad-free period it only shows a tip.
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnRemoveAdDayClick();
    void OnRemoveAdMonthClick();

private:
    engine::Ref<engine::Text> adsLabel;
};

}  // namespace client
