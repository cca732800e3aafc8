// The dialog that sells a gift pack which is always on sale.
#pragma once

#include "economy/mall/mall_gift_data.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class ItemIcon;

class BuyNormalGiftDialog : public framework::SingleUiBehaviour<BuyNormalGiftDialog> {
public:
    static void Describe(engine::Type<BuyNormalGiftDialog>& type);
    static void Show(const Product& product);

    void OnClickBuy();

private:
    void OnUIShowArgs(const Product& product);

    engine::Ref<engine::Text> giftName, buyPrice;
    engine::Ref<engine::Image> giftIcon;
    // Goods beyond the last slot are not shown, but are credited.
    std::vector<engine::Ref<ItemIcon>> normalGiftItems;
    std::optional<MallGiftData> data;
};

}  // namespace economy
