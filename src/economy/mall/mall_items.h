// The cards on the mall's diamond page and gift page.
#pragma once

#include "economy/mall/mall_gift_data.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class MallDiamondItem : public engine::Component {
public:
    static void Describe(engine::Type<MallDiamondItem>& type);

    void SetInfo(int position, const Product& pack);
    void OnClickBuy();

private:
    std::string Description() const;

    engine::Ref<engine::Text> textGet, textCost, textDesc;
    engine::Ref<engine::Image> picture;
    // From the smallest pack to the largest.
    std::vector<engine::Sprite> pictures;
    Product product;
    int index = 0;
};

class MallGiftItem : public engine::Component {
public:
    static void Describe(engine::Type<MallGiftItem>& type);

    void SetInfo(const MallGiftData& gift);
    void OnClickBuy();

private:
    void OnUpdate() override;

    engine::Ref<engine::Text> giftName, giftCost, timeText;
    engine::Ref<engine::Image> giftIcon;
    engine::Ref<engine::Object> time;
    std::optional<MallGiftData> data;
};

}  // namespace economy
