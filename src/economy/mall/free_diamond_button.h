// Diamonds for a video, in the mall, the shop and the free-diamond panel. All three share one daily count.
#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace economy {

class FreeDiamondButton : public engine::Component {
public:
    static void Describe(engine::Type<FreeDiamondButton>& type);

    void Refresh();
    void OnDiamondClick();

private:
    void OnEnable() override { Refresh(); }
    void SetAdState();
    void SetWaiting(bool waiting);
    engine::Routine CountDown();
    std::int64_t TimeLeft() const;

    // The preference that holds the end of the cooldown. Buttons with the same key wait together.
    std::string stampKey;
    engine::Ref<engine::Text> txtDiamond, txtCd, adTimes;
    engine::Ref<engine::Object> txtReward, noAdTimesTip;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Image> diamondAdBg;
};

}  // namespace economy
