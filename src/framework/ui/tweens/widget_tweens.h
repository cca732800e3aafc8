// The tween components that animate another component: the one on their object, or else the first below it.
#pragma once

#include "framework/ui/tweens/value_tweener.h"

namespace framework {

class TweenAlpha : public ValueTweener<TweenAlpha, float, Overshoot::Clamp> {
public:
    static void Describe(Type<TweenAlpha>& type);
    TweenAlpha() { from = to = 1; }

    float Value() const override;
    void SetValue(float value) override;

    // Switches the graphic off while it cannot be seen.
    bool autoDisableByAlpha = false;
};

class TweenCanvasGroupAlpha : public ValueTweener<TweenCanvasGroupAlpha, float, Overshoot::Clamp> {
public:
    TweenCanvasGroupAlpha() { from = to = 1; }

    float Value() const override;
    void SetValue(float value) override;
};

class TweenColor : public ValueTweener<TweenColor, Color, Overshoot::Clamp> {
public:
    Color Value() const override;
    void SetValue(Color value) override;
};

// Values above 1 wrap round, for a bar that fills several times.
class TweenSlider : public ValueTweener<TweenSlider, float> {
public:
    static void Describe(Type<TweenSlider>& type);

    float Value() const override;
    void SetValue(float value) override;

    // Whether a full bar empties too.
    bool needCarry = false;
};

// The number that a Text shows.
class TweenText : public ValueTweener<TweenText, float> {
public:
    static void Describe(Type<TweenText>& type);

    float Value() const override;
    void SetValue(float value) override;

    int digits = 0;
};

class TweenVolume : public ValueTweener<TweenVolume, float> {
public:
    TweenVolume() { from = to = 1; }

    float Value() const override;
    void SetValue(float value) override;
};

}  // namespace framework
