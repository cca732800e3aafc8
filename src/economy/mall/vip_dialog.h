// The VIP membership: its offer, or for a member the daily gift. The page also appears in the mall.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class VipDialog : public framework::SingleUiBehaviour<VipDialog> {
public:
    static void Show();
};

class VipTab : public engine::Component {
public:
    static void Describe(engine::Type<VipTab>& type);

    void Refresh();
    void OnClickBuy();
    void OnClickReward();

private:
    void OnEnable() override { Refresh(); }

    engine::Ref<engine::Object> offerPanel, memberPanel;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Image> rewardBtn;
};

}  // namespace economy
