// Easing curves, and the smooth curve through given points that flights follow.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/value.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

constexpr auto EnumNames(Ease) {
    using enum Ease;
    return std::to_array<EnumName<Ease>>({
        {"Linear", Linear},
        {"InSine", InSine},
        {"OutSine", OutSine},
        {"InOutSine", InOutSine},
        {"InQuad", InQuad},
        {"OutQuad", OutQuad},
        {"InOutQuad", InOutQuad},
        {"InCubic", InCubic},
        {"OutCubic", OutCubic},
        {"InOutCubic", InOutCubic},
        {"OutCirc", OutCirc},
        {"InBack", InBack},
        {"OutBack", OutBack},
        {"InOutBack", InOutBack},
        {"OutElastic", OutElastic},
        {"OutBounce", OutBounce},
    });
}

// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// The piece of a cubic curve between two keys (x is the time), which leaves the first at one slope and reaches the
// second at the other.
float CubicStep(Vec2 from, Vec2 to, float outSlope, float inSlope, float time);

// A cubic curve through keys (x is the time), level beyond its ends.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

}  // namespace engine
