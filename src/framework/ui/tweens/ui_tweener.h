// Base of the tween components, which a template sets up and which run while they are enabled. It keeps the time; each
// member says what a factor between 0 and 1 does to its object. For animations made in code see engine/tween/tween.h.
#pragma once

#include <array>

#include "engine/scene/object.h"
#include "framework/ui/tweens/ease_manager.h"
#include "framework/ui/tweens/event_delegate.h"

namespace framework {

// A cubic curve, written as <Key time="0" value="0" inSlope="0" outSlope="1"/> in order of time.
struct CurveKey {
    static void Describe(Type<CurveKey>& type);

    float time = 0, value = 0, inSlope = 0, outSlope = 0;
};

class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    static void Describe(Type<UITweener>& type);

    // Runs the object's T of group 0, which is added if need be, once from its beginning. `prepare` sets the ends.
    // Its delay, easing and finish list stay as they were.
    template <std::derived_from<UITweener> T>
    static T* Begin(Object* object, float seconds, const std::function<void(T&)>& prepare = {}) {
        const std::vector<T*> tweens = object->GetAll<T>();
        const auto found = std::ranges::find(tweens, 0, &UITweener::tweenGroup);
        T* tween = found == tweens.end() ? object->Add<T>() : *found;
        if (prepare) prepare(*tween);
        tween->Restart(seconds);
        return tween;
    }

    // Goes on from where it stands, with one update at once.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // To the end from which the present direction starts.
    void ResetToBeginning();
    void Toggle();
    void Sample(float linearFactor, bool isFinished);

    float TweenFactor() const { return factor; }
    void SetTweenFactor(float value) { factor = Clamp01(value); }
    int Direction() const { return direction; }
    float AmountPerDelta() const;

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void SetOnFinished(const EventDelegate& entry);
    void AddOnFinished(const EventDelegate& entry);
    void RemoveOnFinished(const EventDelegate& entry);
    // The tween whose finish list is being run.
    static UITweener* Current() { return current; }

    EaseType easeType = EaseType::linear;
    Style style = Style::Once;
    // Applied after the easing; without keys it changes nothing.
    std::vector<CurveKey> animationCurve;
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    int tweenGroup = 0;

protected:
    // An easing may take the factor beyond 0 and 1.
    virtual void OnSample(float easedFactor, bool isFinished) = 0;

private:
    void OnStart() override { Step(); }
    void OnUpdate() override { Step(); }
    void OnDisable() override { startTime.reset(); }

    void Restart(float seconds);
    void Step();
    void Finish();

    static inline Ref<UITweener> current;

    std::optional<double> startTime;
    float factor = 0;
    int direction = 1;
    std::vector<EventDelegate> onFinished, finishing;
};

constexpr auto EnumNames(UITweener::Style) {
    using enum UITweener::Style;
    return std::to_array<EnumName<UITweener::Style>>({{"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}});
}

}  // namespace framework
