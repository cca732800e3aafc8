// The energy widget: the points, a bar that fills towards the maximum, and a countdown while energy is free.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class StrengthItem : public engine::Component {
public:
    static void Describe(engine::Type<StrengthItem>& type);

    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Redraw();
    void OnStrengthRecover(int strength, std::int64_t passTime);
    void OnFreeChange();
    engine::Routine CountDown();

    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Object> bg, freeBg, timeObj;
    engine::Ref<engine::Text> timeText, countText;
    // Optional controls: one for a bar with room, and one for a full bar.
    engine::Ref<engine::Object> addObj, fullObj;
    engine::RoutineHandle countDown;
};

}  // namespace economy
