// The easing curves of the tween components.
#pragma once

#include <vector>

#include "engine/assets/value.h"
#include "framework/common/uses_engine.h"

namespace framework {

// The numbers index the table of curves, so a new enumerator needs its row at the same position.
// The last one stands for the count in the table's size check.
enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch
};

// The argument's value is ignored; its type picks the overload.
std::vector<EnumName<EaseType>> EnumNames(EaseType);

class EaseManager {
public:
    // Expects progress between 0 and 1, though the eased result may leave that range.
    static float EasingFromType(float start, float end, float value, EaseType type);
};

}  // namespace framework
