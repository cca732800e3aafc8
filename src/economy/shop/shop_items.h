// The cards on the shop's pages. Each asks before it spends anything.
#pragma once

#include "economy/shop/shop_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class ItemIcon;

// SetInfo must come before the first click, since OnBuyClick sells from the items that it stored.
class ShopCoinItem : public engine::Component {
public:
    static void Describe(engine::Type<ShopCoinItem>& type);

    void SetInfo(int position, const ShopCoinData& row);
    void OnBuyClick();

private:
    engine::Ref<engine::Text> amountText, costText;
    engine::Ref<engine::Image> picture;
    // From the smallest amount to the largest.
    std::vector<engine::Sprite> pictures;
    // The pack and its cost in diamonds, the same values that the texts show.
    Item coins, price;
};

class ShopPropItem : public engine::Component {
public:
    static void Describe(engine::Type<ShopPropItem>& type);

    void SetInfo(const ShopPropData& row);
    void OnBuyClick();

private:
    engine::Ref<ItemIcon> buyItem, costItem;
    engine::Ref<engine::Text> nameText;
    // fullPrice pays for the whole of goods, not for one piece.
    Item goods, fullPrice;
};

class ShopGiftItem : public engine::Component {
public:
    static void Describe(engine::Type<ShopGiftItem>& type);

    void SetInfo(const ShopGiftData& row);
    void OnBuyClick();
    // Takes no price: the gift is opened from the callback given to the video.
    void OnAdClick();

private:
    engine::Ref<engine::Object> buyItemParent;
    engine::Ref<engine::Text> buyItemTemplate, nameText;
    engine::Ref<ItemIcon> costItem;
    // Empty until SetInfo has run. Both click handlers read it with value(), which throws while it
    // is empty.
    std::optional<ShopGiftData> data;
};

}  // namespace economy
