// The home screen's bubble for a timed offer. It removes itself when the offer ends or is bought.
#pragma once

#include "economy/mall/mall_service.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class LimitedGiftItem : public engine::Component {
public:
    static void Describe(engine::Type<LimitedGiftItem>& type);

    // Without a product the bubble stays as it is.
    void SetInfo(MallGiftType offerKind, const Product& offer);
    void OnClick();

    bool isStop = false;

private:
    void OnUpdate() override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> remainingTime;
    MallGiftType kind = MallGiftType::FirstHeart;
    Product product;
};

}  // namespace economy
