/*
 * Moves one property of a nearby component for each tween: alpha, colour, bar fill, shown number
 * or volume. Value() and SetValue() look the component up afresh on each call, through Animated or
 * Picture, so no pointer is held between calls. A tween that finds nothing suitable throws
 * ContentError from either of them.
 */
#include "framework/ui/tweens/widget_tweens.h"

#include "engine/assets/type.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "framework/common/number_text.h"

namespace framework {
namespace {

constexpr float AudibleVolume = 0.01f;

template <class T>
T& Animated(const Component& tween) {
    T* part = tween.GetObject()->GetInChildren<T>(Search::IncludeInactive);
    if (!part) throw ContentError(tween.GetObject()->Path() + " has a tween with nothing to animate");
    return *part;
}

// A button's hit area is a drawable too, but there is nothing to see of it.
Drawable& Picture(const Component& tween) {
    for (Drawable* drawable : tween.GetObject()->GetAllInChildren<Drawable>(Search::IncludeInactive)) {
        if (!dynamic_cast<HitArea*>(drawable)) return *drawable;
    }
    // Reached when there are no drawables but hit areas: either a Graphic turns up here or the
    // error is thrown.
    return Animated<Graphic>(tween);
}

}  // namespace

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
    ValueTweener::Describe(type);
    type.Field("autoDisableByAlpha", &TweenAlpha::autoDisableByAlpha);
}

float TweenAlpha::Value() const {
    return Picture(*this).color.a;
}

void TweenAlpha::SetValue(float value) {
    Drawable& picture = Picture(*this);
    picture.color.a = value;
    // Exactly 0 switches the picture off, and the first value above 0 switches it on again.
    if (autoDisableByAlpha) picture.SetEnabled(value > 0);
}

float TweenCanvasGroupAlpha::Value() const {
    return Animated<AlphaGroup>(*this).alpha;
}
void TweenCanvasGroupAlpha::SetValue(float value) {
    Animated<AlphaGroup>(*this).alpha = value;
}

Color TweenColor::Value() const {
    return Picture(*this).color;
}
void TweenColor::SetValue(Color value) {
    Picture(*this).color = value;
}

void TweenSlider::Describe(Type<TweenSlider>& type) {
    ValueTweener::Describe(type);
    type.Field("needCarry", &TweenSlider::needCarry);
}

float TweenSlider::Value() const {
    return Animated<Slider>(*this).Value();
}

void TweenSlider::SetValue(float value) {
    // Without needCarry 1 stays a full bar, with it 1 becomes 0. Either way 2.25 shows as 0.25 and
    // 2 as 0. Negative values pass through unchanged.
    const bool wraps = needCarry ? value >= 1 : value > 1;
    Animated<Slider>(*this).SetValue(wraps ? value - std::floor(value) : value);
}

void TweenText::Describe(Type<TweenText>& type) {
    ValueTweener::Describe(type);
    type.Field("digits", &TweenText::digits);
}

float TweenText::Value() const {
    // Text that does not parse as a number counts as 0.
    return ParseFloat(Animated<Text>(*this).GetText()).value_or(0);
}

void TweenText::SetValue(float value) {
    // With digits 1, 3.14159 becomes 31.4159, then 31, then 3.1.
    const double scale = std::pow(10.0, digits);
    Animated<Text>(*this).SetText(NumberText(std::nearbyint(value * scale) / scale));
}

float TweenVolume::Value() const {
    return Animated<AudioSource>(*this).Volume();
}

void TweenVolume::SetValue(float value) {
    auto& source = Animated<AudioSource>(*this);
    source.SetVolume(value);
    // The comparison is strict, so a volume of exactly 0.01 already switches the source off.
    source.SetEnabled(value > AudibleVolume);
}

}  // namespace framework
