// The tween components that move, turn, scale and resize their object.
#pragma once

#include "framework/ui/tweens/value_tweener.h"

namespace framework {

// The anchored position, or the one in the world.
class TweenPosition : public ValueTweener<TweenPosition, Vec2> {
public:
    static void Describe(Type<TweenPosition>& type);
    static TweenPosition* Begin(Object* object, float seconds, Vec2 position, bool inWorld = false);

    Vec2 Value() const override;
    void SetValue(Vec2 value) override;

    // Decides how both ends are read and written. Changing it during a run gives the same numbers
    // another meaning.
    bool worldSpace = false;
};

// Degrees, counter-clockwise.
class TweenRotation : public ValueTweener<TweenRotation, float, Overshoot::Clamp> {
public:
    static void Describe(Type<TweenRotation>& type);
    static TweenRotation* Begin(Object* object, float seconds, float angle, bool inWorld = false);

    float Value() const override;
    void SetValue(float value) override;

    // Angles are blended as plain numbers, so 350 to 10 turns back through 340 degrees, unlike
    // TweenTransform, which takes the shorter way.
    bool worldSpace = false;
};

class TweenScale : public ValueTweener<TweenScale, Vec2> {
public:
    // An end left unset then means normal size rather than zero.
    TweenScale() { from = to = Vec2(1); }

    Vec2 Value() const override { return GetObject()->LocalScale(); }
    void SetValue(Vec2 value) override { GetObject()->SetLocalScale(value); }
};

// Works in whole units; the base rounds each blended value.
class TweenWidth : public ValueTweener<TweenWidth, int> {
public:
    // Rounded first, so that 99.9 reads as 100 and not 99.
    int Value() const override { return Truncate(std::round(GetObject()->Size().x)); }
    // The height is read anew and written back, so a TweenHeight can run on the same object.
    void SetValue(int value) override { GetObject()->SetSize(Vec2(value, GetObject()->Size().y)); }
};

class TweenHeight : public ValueTweener<TweenHeight, int> {
public:
    int Value() const override { return Truncate(std::round(GetObject()->Size().y)); }
    void SetValue(int value) override { GetObject()->SetSize(Vec2(GetObject()->Size().x, value)); }
};

// From one object's pose to another's; without `from`, from its own pose at its first update.
class TweenTransform : public UITweener {
public:
    static void Describe(Type<TweenTransform>& type);
    static TweenTransform* Begin(Object* object, float seconds, Object* target, Object* start = nullptr);

    // Without `to` a sample does nothing.
    Ref<Object> from, to;
    // Moves the object under `to` at the final sample.
    bool parentWhenFinished = false;

private:
    struct Pose {
        static Pose Of(const Object& object);

        Vec2 position, scale;
        float angle;
    };

    void OnSample(float easedFactor, bool isFinished) override;

    // Filled by the first sample that has a target and cleared by Begin. ResetToBeginning and
    // disabling keep it.
    std::optional<Pose> ownPose;
};

}  // namespace framework
