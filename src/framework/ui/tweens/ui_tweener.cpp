/*
 * Moves a factor between 0 and 1 by the time passed, eases it and hands the result to the derived
 * class. Starting, updating and Play all go through Step, which waits out the delay and then
 * wraps, turns round or finishes according to the style. Finishing samples the exact end, disables
 * the component and runs the finish list. While that list runs, its entries sit in a second one,
 * so removal has to look in both.
 */
#include "framework/ui/tweens/ui_tweener.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace framework {
namespace {

// Per second, for durations of zero or less: a frame of 0.016 moves the factor by 16, well past
// the end.
constexpr float InstantRate = 1000;

float EvaluateCurve(const std::vector<CurveKey>& keys, float time) {
    if (keys.empty()) return time;
    // Finds the first key later than the time, which needs sorted keys. Keys sharing a time are
    // passed together, so the span used below has a length above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return keys.front().value;
    // Outside its keys the curve stays flat, which also cuts off an easing's overshoot.
    if (next == keys.end()) return keys.back().value;

    const CurveKey &a = *std::prev(next), &b = *next;
    return CubicStep({a.time, a.value}, {b.time, b.value}, a.outSlope, b.inSlope, time);
}

float Fraction(float value) {
    // Rounds down, so -0.25 gives 0.75 and a loop running backwards comes in again at the top.
    return value - std::floor(value);
}

}  // namespace

void CurveKey::Describe(Type<CurveKey>& type) {
    type.Field("time", &CurveKey::time);
    type.Field("value", &CurveKey::value);
    type.Field("inSlope", &CurveKey::inSlope);
    type.Field("outSlope", &CurveKey::outSlope);
}

void UITweener::Describe(Type<UITweener>& type) {
    type.Field("easeType", &UITweener::easeType);
    type.Field("style", &UITweener::style);
    type.Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
    type.Field("delay", &UITweener::delay);
    type.Field("duration", &UITweener::duration);
    type.Field("tweenGroup", &UITweener::tweenGroup);
    type.Children("Key", &UITweener::animationCurve);
    type.Children("OnFinished", &UITweener::onFinished);
    type.Handler("PlayForward", &UITweener::PlayForward);
    type.Handler("PlayReverse", &UITweener::PlayReverse);
    type.Handler("ResetToBeginning", &UITweener::ResetToBeginning);
    type.Handler("Toggle", &UITweener::Toggle);
}

void UITweener::Play(bool forward) {
    direction = forward ? 1 : -1;
    SetEnabled(true);
    Step();
}

void UITweener::ResetToBeginning() {
    // The delay is waited out again.
    startTime.reset();
    factor = direction < 0 ? 1 : 0;
    Sample(factor, false);
}

void UITweener::Toggle() {
    // At 0 it can only go forward; anywhere else it turns round, so a finished forward run plays
    // back.
    direction = factor > 0 ? -direction : 1;
    SetEnabled(true);
}

void UITweener::Sample(float linearFactor, bool isFinished) {
    // Progress is clamped before the easing, not after, which leaves room for overshoot.
    OnSample(EvaluateCurve(animationCurve, EaseManager::EasingFromType(0, 1, Clamp01(linearFactor), easeType)),
             isFinished);
}

float UITweener::AmountPerDelta() const {
    // Signed: a duration of 0.5 played backwards gives -2 per second.
    return static_cast<float>(direction) * (duration > 0 ? 1 / duration : InstantRate);
}

void UITweener::SetOnFinished(const EventDelegate& entry) {
    // Called from a running entry, this leaves the entries still waiting in place.
    onFinished = {entry};
}

void UITweener::AddOnFinished(const EventDelegate& entry) {
    if (std::ranges::count(onFinished, entry) == 0) onFinished.push_back(entry);
}

void UITweener::RemoveOnFinished(const EventDelegate& entry) {
    std::erase(onFinished, entry);
    // An entry taken off by an earlier one is then neither called nor put back.
    std::erase(finishing, entry);
}

void UITweener::Restart(float seconds) {
    startTime.reset();
    duration = seconds;
    factor = 0;
    direction = 1;
    style = Style::Once;
    animationCurve.clear();
    // Applies the end value at once without going through Finish, so the finish list is not run.
    if (duration <= 0) Sample(1, true);
    SetEnabled(duration > 0);
}

void UITweener::Step() {
    const double now = ignoreTimeScale ? Time::RealNow() : Time::Now();
    // The delay counts from the first step after a start, reset or disabling.
    if (!startTime) startTime = now + delay;
    if (now < *startTime) return;

    // The delta must come from the same clock as the start time.
    factor += AmountPerDelta() * (ignoreTimeScale ? Time::RealDelta() : Time::Delta());
    const bool isBeyondEnds = factor > 1 || factor < 0;
    // Zero duration is tested separately, because with a delta of 0 the factor would not move.
    if (style == Style::Once && (duration == 0 || isBeyondEnds)) return Finish();
    if (style == Style::Loop && isBeyondEnds) factor = Fraction(factor);
    if (style == Style::PingPong && isBeyondEnds) {
        // Reflects the excess: 1.25 becomes 0.75, and -0.25 becomes 0.25.
        factor = factor > 1 ? 1 - Fraction(factor) : Fraction(-factor);
        direction = -direction;
    }
    Sample(factor, false);
}

void UITweener::Finish() {
    factor = direction > 0 ? 1 : 0;
    Sample(factor, true);
    // Done before the entries run, so that one of them can start this tween again.
    SetEnabled(false);
    // Shared by all tweens: one that finishes inside another's list keeps its entries uncalled.
    if (current) return;

    // The list is moved aside, because its entries may add to it, take from it and replace it.
    current = this;
    finishing = std::exchange(onFinished, {});
    for (const EventDelegate& entry : std::vector(finishing)) {
        // Skips what an earlier entry has removed; the loop itself walks a copy, which removal
        // cannot disturb.
        if (std::ranges::count(finishing, entry) == 0) continue;
        entry.Execute();
        if (entry.oneShot) std::erase(finishing, entry);
    }
    // Survivors go behind entries added meanwhile. With A and a one-shot B, where A adds C, the
    // list ends as C, A.
    for (const EventDelegate& entry : std::exchange(finishing, {})) AddOnFinished(entry);
    current = nullptr;
}

}  // namespace framework
