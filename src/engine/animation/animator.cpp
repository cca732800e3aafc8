/*
 * Runs one clip at a time against a clock. Play and SetTrigger pick a clip and pass it to Begin,
 * which rewinds the shared state and shows the first pose; each update then advances the time,
 * poses the tracks, raises the events that are due and moves on to the next clip at the end. Event
 * handlers may start another clip or hide the object in the middle of an update, and playCount is
 * how the update notices.
 */
#include "engine/animation/animator.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"

namespace engine {

void Animator::FrameEvent::Describe(Type<FrameEvent>& type) {
    type.Field("time", &FrameEvent::time);
    type.Field("call", &FrameEvent::call);
}

void Animator::AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("name", &AnimationClip::name);
    type.Field("next", &AnimationClip::next);
    type.Field("trigger", &AnimationClip::trigger);
    type.Field("loop", &AnimationClip::loop);
    type.Field("length", &AnimationClip::length);
    type.Children("Track", &AnimationClip::tracks);
    type.Children("Event", &AnimationClip::events);
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("default", &Animator::defaultState);
    type.Field("speed", &Animator::speed);
    type.Field("realTime", &Animator::realTime);
    type.Children("Clip", &Animator::clips);
}

void Animator::Play(const std::string& state) {
    if (const AnimationClip* clip = Find(state)) return Begin(*clip);
    Log::Error("{} has no animation \"{}\"", GetObject()->Path(), state);
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto clip = std::ranges::find(clips, trigger, &AnimationClip::trigger);
    if (clip != clips.end()) return Begin(*clip);
    Log::Error("{} has no animation with the trigger \"{}\"", GetObject()->Path(), trigger);
}

std::string_view Animator::State() const {
    return current ? std::string_view(current->name) : "";
}

void Animator::OnCreate() {
    for (AnimationClip& clip : clips) {
        // RaiseEvents walks the events with a single index and stops at the first that is not due,
        // so they must be in order of time.
        std::ranges::stable_sort(clip.events, {}, &FrameEvent::time);
        // Stretches the clip to its last event, and below to its last key, so that neither is cut
        // off: a length of 0.5 with an event at 0.8 becomes 0.8.
        if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
        for (AnimationTrack& track : clip.tracks) {
            track.Bind(GetObject());
            clip.length = std::max(clip.length, track.EndTime());
        }
        if (!clip.next.empty() && !Find(clip.next)) {
            Log::Error("{} has no animation \"{}\" to go on to", GetObject()->Path(), clip.next);
        }
        // Without a default from the template, the first clip that needs no trigger becomes it.
        if (!defaultState && clip.trigger.empty()) defaultState = clip.name;
    }
}

void Animator::OnEnable() {
    // Comes before the current clip's pose, which must win where both move the same thing.
    if (const AnimationClip* clip = std::exchange(cutShort, nullptr)) Pose(*clip, clip->length);
    if (current) return Pose(*current, time);
    if (defaultState && *defaultState != "none") Play(*defaultState);
}

void Animator::OnDisable() {
    // With its object still active, only the component was disabled, so the clip and its time are
    // kept for OnEnable to go on from.
    if (GetObject()->IsActive()) return;
    cutShort = IsPlaying() ? current : nullptr;
    current = nullptr;
}

void Animator::OnAnimate() {
    if (!IsPlaying()) return;
    time += speed * (realTime ? Time::RealDelta() : Time::Delta());
    Pose(*current, time);
    if (!RaiseEvents() || time < current->length) return;

    // A loop takes precedence over a next clip.
    const AnimationClip* next = current->loop ? current : current->next.empty() ? nullptr : Find(current->next);
    if (!next) {
        // current stays set, so State still names the clip that has ended.
        ended = true;
        return;
    }
    // Taken before Rewind, which sets the time to 0.
    const float surplus = time - current->length;
    Rewind(*next);
    // Carries the overshoot into the next clip, to keep the rhythm at any frame rate: 0.62 in a
    // clip of 0.5 starts the next at 0.12. A clip without length would divide by zero.
    time = next->length > 0 ? std::fmod(surplus, next->length) : 0;
    Pose(*next, time);
}

const Animator::AnimationClip* Animator::Find(std::string_view state) const {
    const auto clip = std::ranges::find(clips, state, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

void Animator::Begin(const AnimationClip& clip) {
    const AnimationClip* interrupted = IsPlaying() ? current : nullptr;
    Rewind(clip);
    // While hidden or disabled, only the state is noted; OnEnable poses it later.
    if (!IsActiveAndEnabled()) return;
    // The new clip may not move everything that the old one did.
    if (interrupted) Pose(*interrupted, interrupted->length);
    Pose(clip, 0);
}

void Animator::Rewind(const AnimationClip& clip) {
    current = &clip;
    time = 0;
    nextEvent = 0;
    ended = false;
    // Counts a restart of the same clip too, which comparing current would miss.
    ++playCount;
}

void Animator::Pose(const AnimationClip& clip, float at) const {
    for (const AnimationTrack& track : clip.tracks) track.Apply(at);
}

bool Animator::RaiseEvents() {
    const unsigned play = playCount;
    const auto isStillPlaying = [&] { return current && playCount == play && IsActiveAndEnabled(); };
    while (isStillPlaying() && nextEvent < current->events.size() && current->events[nextEvent].time <= time) {
        // The index moves on before the call, so a handler that plays a clip finds its reset of
        // nextEvent left intact.
        current->events[nextEvent++].call();
    }
    return isStillPlaying();
}

}  // namespace engine
