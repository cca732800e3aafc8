// One cell of the lucky draw's board.
#pragma once

#include "activities/lucky_draw/lucky_draw_service.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace activities {

class DrawItem : public engine::Component {
public:
    // What a box holds when the cats already own every outfit.
    static constexpr int EmptyBoxCoins = 300;

    static void Describe(engine::Type<DrawItem>& type);

    void SetItem(const LuckyDrawItem& newItem);
    void SetGrey(bool grey);
    // The light soon fades, unless this is the `end` of the chase.
    void SetLight(bool end);
    void NoLight();
    bool IsLit() const;
    void GetReward() const;

private:
    void OnCreate() override { NoLight(); }

    engine::Ref<engine::Image> selectImg;
    engine::Ref<engine::Object> boxObj;
    LuckyDrawItem item;
    engine::Tween fade;
};

}  // namespace activities
