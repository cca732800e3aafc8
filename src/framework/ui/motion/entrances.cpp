/*
 * Each component puts its object in a starting state and leaves the rest to a tween or a timer.
 * All do so once, in OnStart, except TweenOnUIShow, which acts on every showing of its screen.
 * SDoAnim settles the timing and looping, while its subclasses say which property is set and
 * tweened.
 */
#include "framework/ui/motion/entrances.h"

#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "framework/common/timer.h"
#include "framework/ui/tweens/ui_tweener.h"

namespace framework {
namespace {

constexpr float PopSeconds = 0.5f;

}  // namespace

void DialogTween::Describe(Type<DialogTween>& type) {
    type.Field("tweenType", &DialogTween::tweenType);
    type.Field("offset", &DialogTween::offset);
    type.Field("duration", &DialogTween::duration);
    type.Field("ease", &DialogTween::ease);
}

void DialogTween::OnStart() {
    Object* object = GetObject();
    // The tween is built towards the far place and From() turns it round, so the object ends where
    // it stood. From the right, with x at 0 and an offset of 1100, it starts at 1100.
    const Tween slide = tweenType == DialogTweenType::FromRight
                            ? tween::LocalMoveX(object, object->Position().x + offset, duration)
                            : tween::LocalMoveY(object, object->Position().y - offset, duration);
    slide.From().SetEase(ease);
}

void DelayBtn::Describe(Type<DelayBtn>& type) {
    type.Field("duration", &DelayBtn::duration);
}

void DelayBtn::OnStart() {
    GetObject()->SetLocalScale(0);
    // The pause must outlast a page that covers this one for a while, or the button would never come.
    Timer::Schedule(Bind(this, [this] { tween::Scale(GetObject(), 1, PopSeconds).SetEase(Ease::OutBack); }), duration,
                    nullptr, true);
}

void DelayAnimator::Describe(Type<DelayAnimator>& type) {
    type.Field("duration", &DelayAnimator::duration);
}

void DelayAnimator::OnStart() {
    const Ref<Animator> animator = GetObject()->Get<Animator>();
    animator->SetEnabled(false);
    Timer::Schedule(Bind(animator, [animator] { animator->SetEnabled(true); }), duration, nullptr, true);
}

void TweenOnUIShow::OnUIShow(UIArgs) {
    for (UITweener* tweener : GetObject()->GetAll<UITweener>()) {
        // Without the reset, a tweener that finished in an earlier showing would have nothing left
        // to play.
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void SDoAnim::Describe(Type<SDoAnim>& type) {
    type.Field("from", &SDoAnim::from);
    type.Field("to", &SDoAnim::to);
    type.Field("easeType", &SDoAnim::easeType);
    type.Field("duration", &SDoAnim::duration);
    type.Field("delay", &SDoAnim::delay);
    type.Field("ignoreScale", &SDoAnim::ignoreScale);
    type.Field("isLoop", &SDoAnim::isLoop);
    type.Field("loopType", &SDoAnim::loopType);
    type.Field("loopCount", &SDoAnim::loopCount);
}

void SDoAnim::OnStart() {
    // Set at once, so the object waits out a delay at its starting value.
    SetValue(from);
    const Tween run = TweenTo(to, duration).SetEase(easeType).SetRealTime(ignoreScale);
    if (delay > 0) run.SetDelay(delay);
    if (isLoop) run.SetLoops(loopCount, loopType);
    // An endless loop never completes, so the component then stays enabled.
    run.OnComplete(this, [this] { SetEnabled(false); });
}

}  // namespace framework
