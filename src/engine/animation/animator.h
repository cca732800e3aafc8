// Plays the keyframe clips that its template gives it, one at a time. Disabling it leaves the pose as it is, and
// enabling it goes on from there; hiding its object and showing it again starts afresh.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_track.h"
#include "engine/core/event.h"

namespace engine {

class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    // From the start, even when that state is playing already.
    void Play(const std::string& state);
    // Plays the state that has this trigger.
    void SetTrigger(const std::string& trigger);

    // Empty before anything has played.
    std::string_view State() const;
    // False once a clip that neither loops nor has a next one has ended.
    bool IsPlaying() const { return current && !ended; }

    float speed = 1;
    bool realTime = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct FrameEvent {
        static void Describe(Type<FrameEvent>& type);

        float time = 0;
        Event<> call;
    };

    struct AnimationClip {
        static void Describe(Type<AnimationClip>& type);

        std::string name, next, trigger;
        bool loop = false;
        float length = 0;
        std::vector<AnimationTrack> tracks;
        std::vector<FrameEvent> events;
    };

    void OnAnimate() override;

    const AnimationClip* Find(std::string_view state) const;
    void Begin(const AnimationClip& clip);
    void Rewind(const AnimationClip& clip);
    void Pose(const AnimationClip& clip, float at) const;
    bool RaiseEvents();

    std::vector<AnimationClip> clips;
    std::optional<std::string> defaultState;

    const AnimationClip* current = nullptr;
    // What was playing when the object was hidden; its pose is finished when the object is shown again.
    const AnimationClip* cutShort = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
    bool ended = false;
    // Tells an update that a handler has changed the state under it.
    unsigned playCount = 0;
};

}  // namespace engine
