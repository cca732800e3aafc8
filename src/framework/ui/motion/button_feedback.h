// What a button does under the pointer.
#pragma once

#include "engine/input/pointer.h"
#include "framework/ui/tweens/transform_tweens.h"

namespace framework {

// Runs a tween component on the target: to `hover`, to `pressed`, and back to where the target started.
template <class Self, class TweenType, class V>
class ButtonFeedback : public Component, public PointerHandler {
public:
    static void Describe(Type<Self>& type) {
        type.Field("tweenTarget", &ButtonFeedback::tweenTarget);
        type.Field("hover", &ButtonFeedback::hover);
        type.Field("pressed", &ButtonFeedback::pressed);
        type.Field("duration", &ButtonFeedback::duration);
    }

    void OnPointerEnter(const PointerEvent&) override { RunTo(hover); }
    void OnPointerDown(const PointerEvent&) override { RunTo(pressed); }
    void OnPointerUp(const PointerEvent&) override { RunTo(std::nullopt); }
    void OnPointerExit(const PointerEvent&) override { RunTo(std::nullopt); }

protected:
    ButtonFeedback(V hoverValue, V pressedValue, float seconds)
        : hover(hoverValue), pressed(pressedValue), duration(seconds) {}

    virtual V RestOf(const Object& target) const = 0;
    // The value that `hover` or `pressed` stands for.
    virtual V Resolve(V restValue, V setting) const { return restValue + setting; }

private:
    void OnStart() override {
        if (!tweenTarget) tweenTarget = GetObject();
        if (!rest) rest = RestOf(*tweenTarget);
    }

    void OnDisable() override {
        TweenType* tween = rest && tweenTarget ? tweenTarget->Get<TweenType>() : nullptr;
        if (!tween) return;
        tween->SetValue(*rest);
        tween->SetEnabled(false);
    }

    void RunTo(std::optional<V> setting) {
        if (!IsActiveAndEnabled()) return;
        OnStart();
        TweenType::Begin(tweenTarget, duration, setting ? Resolve(*rest, *setting) : *rest)->easeType =
            EaseType::linear;
    }

    Ref<Object> tweenTarget;
    V hover, pressed;
    float duration;
    std::optional<V> rest;
};

class UIButtonOffset : public ButtonFeedback<UIButtonOffset, TweenPosition, Vec2> {
public:
    UIButtonOffset() : ButtonFeedback({0, 0}, {2, -2}, 0.2f) {}

private:
    Vec2 RestOf(const Object& target) const override { return target.AnchoredPosition(); }
};

class UIButtonRotation : public ButtonFeedback<UIButtonRotation, TweenRotation, float> {
public:
    UIButtonRotation() : ButtonFeedback(0, 0, 0.2f) {}

private:
    float RestOf(const Object& target) const override { return target.LocalAngle(); }
};

// Its `hover` and `pressed` are scales, not factors: give a button its size by its rectangle, or scale its parent.
class UIButtonScale : public ButtonFeedback<UIButtonScale, TweenScale, Vec2> {
public:
    static void Describe(Type<UIButtonScale>& type);
    UIButtonScale() : ButtonFeedback(Vec2(1), Vec2(0.95f), 0.1f) {}

private:
    Vec2 RestOf(const Object& target) const override { return originOne ? Vec2(1) : target.LocalScale(); }
    Vec2 Resolve(Vec2, Vec2 setting) const override { return setting; }

    bool originOne = false;
};

// A click shows or hides another object.
class UIButtonActivate : public Component, public PointerHandler {
public:
    static void Describe(Type<UIButtonActivate>& type);
    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<Object> target;
    bool state = true;
};

}  // namespace framework
