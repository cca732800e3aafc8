/*
 * Shapes the progress of animations and interpolates between timed keys. Most families are written
 * only as their ease-in, from which Out and InOut make the other forms by mirroring. Evaluate
 * settles both ends before it picks a formula, so the formulas need not be exact there. A Curve
 * finds the two keys around a time and gives them, with a slope for each, to CubicStep.
 */
#include "engine/tween/ease.h"

namespace engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises: about -0.088 at t = 0.5.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // The halves meet at 0.5. With Quad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// One fall and three ever lower hops, each a parabola.
float Bounce(float t) {
    struct Hop {
        float end, top, height;
    };
    // Each parabola is at 1 where it meets the next, so there is no jump: at x = 2, 0.5 squared +
    // 0.75 = 1.
    constexpr Hop Hops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const Hop& hop : Hops) {
        if (x < hop.end) return Quad(x - hop.top) + hop.height;
    }
    return 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::OutCirc: return std::sqrt(1 - Quad(1 - t));
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        // At t = 1 this would come to about 1.0005, which is why the ends are handled above.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / 0.3f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

float CubicStep(Vec2 from, Vec2 to, float outSlope, float inSlope, float time) {
    const float span = to.x - from.x, t = (time - from.x) / span;
    // The factor t * (1 - t) is 0 at both keys, so the slopes bend the curve without moving its
    // ends. The keys must differ in x.
    const float lean = outSlope * (1 - t) - inSlope * t;
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * lean;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // An inner key's slope is that of the line between its neighbours: for (0, 0), (1, 5), (2, 4)
    // the middle one gets 4 / 2 = 2.
    const auto slope = [this](std::size_t i) {
        if (i == 0 || i + 1 == keys.size()) return 0.0f;
        const Vec2 chord = keys[i + 1] - keys[i - 1];
        return chord.y / chord.x;
    };
    // The time is before the last key here, so the search stops in range. It relies on keys sorted
    // by x.
    std::size_t next = 1;
    while (keys[next].x <= time) ++next;
    return CubicStep(keys[next - 1], keys[next], slope(next - 1), slope(next), time);
}

}  // namespace engine
