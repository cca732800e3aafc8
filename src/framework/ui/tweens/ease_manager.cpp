/*
 * Turns an easing type into a curve and blends two values by what that curve returns. A curve maps
 * progress from 0 to 1 onto eased progress, and the out and in-out forms are generated from an
 * ease-in by templates. One table joins names and curves, and an enumerator's number is its index
 * there. Lookups by type and the list of names both read that table, so its order must match the
 * enum.
 */
#include "framework/ui/tweens/ease_manager.h"

#include "engine/tween/ease.h"

namespace framework {
namespace {

constexpr float WideOvershoot = 1.70158f * 1.525f;
constexpr float ElasticPeriod = 0.3f;

// Each family is written as its ease-in; the other two forms are mirrored from that.
template <float (*In)(float)>
float Out(float t) {
    // Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}

template <float (*In)(float)>
float InOut(float t) {
    // The halves meet at 0.5 because an ease-in returns 1 at 1. Quad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

template <Ease Curve>
float FromEngine(float t) {
    return Evaluate(Curve, t);
}

constexpr auto Linear = FromEngine<Ease::Linear>;
constexpr auto Quad = FromEngine<Ease::InQuad>;
constexpr auto Cubic = FromEngine<Ease::InCubic>;
constexpr auto Sine = FromEngine<Ease::InSine>;
constexpr auto Back = FromEngine<Ease::InBack>;
// The engine's ease-out is mirrored into an ease-in, so that the table can treat it like the other
// families.
constexpr auto Bounce = Out<FromEngine<Ease::OutBounce>>;

float Quart(float t) {
    return t * Cubic(t);
}
float Quint(float t) {
    return t * Quart(t);
}
float Expo(float t) {
    // The power alone would give 2^-10 at 0, a small jump at the start.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}
float Circ(float t) {
    // Beyond 1 the root would be of a negative number, so progress has to be clamped beforehand.
    return 1 - std::sqrt(1 - t * t);
}
float WideBack(float t) {
    // Negative until t is about 0.72, which is the pull backwards before the move.
    return t * t * (t + WideOvershoot * (t - 1));
}

float Elastic(float t) {
    // The cosine is 1 at the end, so the curve lands on 1. At 0.85 it is -1, giving about -0.35.
    return Expo(t) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
}

float Spring(float t) {
    t = Clamp01(t);
    // The clamp keeps the base of the power from going negative.
    return (std::sin(t * Pi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

struct Easing {
    std::string_view name;
    float (*curve)(float);
};

// In the order of EaseType.
constexpr Easing Easings[] = {
    {"easeInQuad", Quad},
    {"easeOutQuad", Out<Quad>},
    {"easeInOutQuad", InOut<Quad>},
    {"easeInCubic", Cubic},
    {"easeOutCubic", Out<Cubic>},
    {"easeInOutCubic", InOut<Cubic>},
    {"easeInQuart", Quart},
    {"easeOutQuart", Out<Quart>},
    {"easeInOutQuart", InOut<Quart>},
    {"easeInQuint", Quint},
    {"easeOutQuint", Out<Quint>},
    {"easeInOutQuint", InOut<Quint>},
    {"easeInSine", Sine},
    {"easeOutSine", Out<Sine>},
    {"easeInOutSine", InOut<Sine>},
    {"easeInExpo", Expo},
    {"easeOutExpo", Out<Expo>},
    {"easeInOutExpo", InOut<Expo>},
    {"easeInCirc", Circ},
    {"easeOutCirc", Out<Circ>},
    {"easeInOutCirc", InOut<Circ>},
    {"linear", Linear},
    {"spring", Spring},
    {"easeInBounce", Bounce},
    {"easeOutBounce", Out<Bounce>},
    {"easeInOutBounce", InOut<Bounce>},
    {"easeInBack", Back},
    {"easeOutBack", Out<Back>},
    {"easeInOutBack", InOut<WideBack>},
    {"easeInElastic", Elastic},
    {"easeOutElastic", Out<Elastic>},
    {"easeInOutElastic", InOut<Elastic>},
    {"punch", Linear},
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(std::size(Easings) == static_cast<size_t>(EaseType::punch) + 1);

}  // namespace

std::vector<EnumName<EaseType>> EnumNames(EaseType) {
    std::vector<EnumName<EaseType>> names;
    // The size is read before the push, so the first name gets 0, the second 1.
    for (const Easing& easing : Easings) names.push_back({easing.name, static_cast<EaseType>(names.size())});
    return names;
}

float EaseManager::EasingFromType(float start, float end, float value, EaseType type) {
    const auto index = static_cast<size_t>(type);
    // A number outside the table falls back to unchanged progress.
    return Lerp(start, end, index < std::size(Easings) ? Easings[index].curve(value) : value);
}

}  // namespace framework
