// Components that bring their object onto the screen when it first appears.
#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace framework {

enum class DialogTweenType { FromRight, FromBottom };

constexpr auto EnumNames(DialogTweenType) {
    using enum DialogTweenType;
    return std::to_array<EnumName<DialogTweenType>>({{"FromRight", FromRight}, {"FromBottom", FromBottom}});
}

// Slides in to where the template put it.
class DialogTween : public Component {
public:
    static void Describe(Type<DialogTween>& type);

private:
    void OnStart() override;

    DialogTweenType tweenType = DialogTweenType::FromRight;
    float offset = 1100;
    float duration = 0.3f;
    Ease ease = Ease::OutBack;
};

// Pops in after a pause.
class DelayBtn : public Component {
public:
    static void Describe(Type<DelayBtn>& type);

private:
    void OnStart() override;

    float duration = 2.5f;
};

// Holds the object's Animator back for a moment.
class DelayAnimator : public Component {
public:
    static void Describe(Type<DelayAnimator>& type);

private:
    void OnStart() override;

    float duration = 0.5f;
};

// On a screen's root: replays the tween components beside it whenever the screen is shown.
class TweenOnUIShow : public UIBehaviour {
public:
    void OnUIShow(UIArgs args) override;
};

// Base of the components that start one of the engine's tweens.
class SDoAnim : public Component {
public:
    static void Describe(Type<SDoAnim>& type);

protected:
    virtual void SetValue(Vec2 value) = 0;
    virtual Tween TweenTo(Vec2 value, float seconds) = 0;

private:
    void OnStart() override;

    Vec2 from{}, to{};
    Ease easeType = Ease::Linear;
    float duration = 1, delay = 0;
    bool ignoreScale = true, isLoop = false;
    LoopType loopType = LoopType::Restart;
    int loopCount = Tween::Endless;
};

class DoPosition : public SDoAnim {
    void SetValue(Vec2 value) override { GetObject()->SetLocalPosition(value); }
    Tween TweenTo(Vec2 value, float seconds) override { return tween::LocalMove(GetObject(), value, seconds); }
};

class DoScale : public SDoAnim {
    void SetValue(Vec2 value) override { GetObject()->SetLocalScale(value); }
    Tween TweenTo(Vec2 value, float seconds) override { return tween::Scale(GetObject(), value, seconds); }
};

}  // namespace framework
