// The dialog that sells a timed offer. It has a panel for each kind, and shows the one that fits.
#pragma once

#include "economy/mall/mall_gift_data.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class ItemIcon;

class GiftTab : public engine::Component {
public:
    static void Describe(engine::Type<GiftTab>& type);
    void SetInfo(const MallGiftData& gift);

private:
    void OnUpdate() override;

    int index = 0;  // The MallGiftType that it presents.
    engine::Ref<engine::Text> giftTime, oldPrice, nowPrice, discount;
    engine::Ref<engine::Image> giftNameIcon;
    engine::Ref<ItemIcon> normalGiftItem;
    engine::Ref<engine::Object> normalItemParent;
};

class BuyLimitedGiftDialog : public framework::SingleUiBehaviour<BuyLimitedGiftDialog> {
public:
    static void Describe(engine::Type<BuyLimitedGiftDialog>& type);
    static void Show(const Product& product);

    void OnClickBuy();
    void OnClickClose();

private:
    void OnUIShowArgs(const Product& product);

    std::vector<engine::Ref<GiftTab>> tabs;
    std::optional<MallGiftData> data;
};

}  // namespace economy
