/*
 * Overlays a close-up chosen by the step's id and reports back when it is over. Without clickBack
 * the closing countdown starts at once; otherwise a click handler swaps the pictures first. The
 * countdown and a direct click both end in OnNextClick, which closes the screen and runs the
 * callback.
 */
#include "story/views/interlude_control.h"

#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/plot/plot_actions.h"

namespace story {

using namespace framework;

namespace {

constexpr float FadeInTime = 0.5f;
// The lid comes off this far into the gift's animation.
constexpr float GiftSoundDelay = 1;

}  // namespace

void InterludeControl::Describe(Type<InterludeControl>& type) {
    type.Field("waitDuration", &InterludeControl::waitDuration);
    type.Field("clickBack", &InterludeControl::clickBack);
    type.Field("obj1", &InterludeControl::obj1);
    type.Field("obj2", &InterludeControl::obj2);
    type.Field("obj3", &InterludeControl::obj3);
    type.Field("obj4", &InterludeControl::obj4);
    type.Handler("OnUIShowArgs", &InterludeControl::OnUIShowArgs);
    type.Handler("OnNextClick", &InterludeControl::OnNextClick);
    type.Handler("OnInterlude1Click", &InterludeControl::OnInterlude1Click);
    type.Handler("OnInterlude2Click", &InterludeControl::OnInterlude2Click);
    type.Handler("OnInterlude3Click", &InterludeControl::OnInterlude3Click);
    type.Handler("OnInterlude16Click", &InterludeControl::OnInterlude16Click);
}

void InterludeControl::Show(const InterludeAction& step, Action onDone) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", fmt::format("Interlude/Interlude_{}", step.InterludeId)}, std::move(onDone));
}

void InterludeControl::OnUIShowArgs(Action done) {
    onDone = std::move(done);
    // Fades up from clear to the group's own alpha; the group is added if the prefab has none.
    tween::Fade(GetObject()->GetOrAdd<AlphaGroup>(), 0, FadeInTime).From().SetEase(Ease::OutCubic);
    if (!clickBack) DoOnDone();
}

void InterludeControl::DoOnDone() {
    // Further taps don't restart a running countdown: with a waitDuration of 1, taps at 0 and 0.6
    // seconds still close it at 1.
    if (!closing.IsRunning()) closing = Timer::Schedule([this] { OnNextClick(); }, waitDuration, this);
}

void InterludeControl::OnNextClick() {
    // Taking the callback out first lets it run only once, even if a tap and the countdown both
    // get here.
    const Action done = std::exchange(onDone, {});
    CloseOwnGroup();
    if (done) done();
}

void InterludeControl::OnInterlude1Click() {
    obj1->SetActive(false);
    obj2->SetActive(true);
    DoOnDone();
}

void InterludeControl::OnInterlude2Click() {
    SetAllActive({obj1, obj2}, false);
    obj3->SetActive(true);
    DoOnDone();
}

void InterludeControl::OnInterlude3Click() {
    // Sound and closing are both timed from this tap, so GiftSoundDelay and the prefab's
    // waitDuration must be chosen to suit each other.
    Timer::Schedule([] { AudioManager::Ins()->PlaySfx("Audio/GiftBox"); }, GiftSoundDelay, this);
    obj1->SetActive(false);
    GetObject()->Get<Animator>()->Play("GiftBox");
    DoOnDone();
}

// This one starts no countdown after its swap; the screen stays until OnNextClick is called.
void InterludeControl::OnInterlude16Click() {
    SetAllActive({obj1, obj3}, false);
    SetAllActive({obj2, obj4}, true);
}

}  // namespace story
