// A tween component that takes one value of its object from `from` to `to`.
#pragma once

#include "framework/ui/tweens/ui_tweener.h"

namespace framework {

// What a member does with a factor beyond 0 and 1.
enum class Overshoot { Follow, Clamp };

template <class Self, class V, Overshoot Beyond = Overshoot::Follow>
class ValueTweener : public UITweener {
public:
    // Defined here so that every member shares it; a template is only compiled where Type is known.
    static void Describe(Type<Self>& type) {
        type.template Base<UITweener>();
        type.Field("from", &ValueTweener::from);
        type.Field("to", &ValueTweener::to);
    }

    // From the present value to the target.
    static Self* Begin(Object* object, float seconds, V target) {
        return UITweener::Begin<Self>(object, seconds, [&](Self& tween) { tween.Aim(target); });
    }

    virtual V Value() const = 0;
    virtual void SetValue(V value) = 0;
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    V from{}, to{};

protected:
    void Aim(V target) {
        from = Value();
        to = target;
    }

private:
    void OnSample(float easedFactor, bool) override {
        const float f = Beyond == Overshoot::Clamp ? Clamp01(easedFactor) : easedFactor;
        if constexpr (std::integral<V>) {
            SetValue(Truncate(std::nearbyint(Lerp<float>(from, to, f))));
        } else {
            SetValue(from * (1 - f) + to * f);
        }
    }
};

}  // namespace framework
