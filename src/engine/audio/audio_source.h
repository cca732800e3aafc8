// Plays one clip of its own, and any number of one-shots over it. It keeps the same state with or without a sound
// device, so the game never behaves differently for lack of one.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    // From 0 to 1; it scales every source that does not ignore it.
    static float MasterVolume();
    static void SetMasterVolume(float level);

    // From 0 to 1; it also changes what is already sounding.
    float Volume() const { return volume; }
    void SetVolume(float level);
    void SetIgnoresMasterVolume(bool ignore);

    // Cuts what is sounding and plays `clip` from its beginning. A disabled source plays nothing.
    void Play();
    void PlayOneShot(const AudioClip& shot);
    // Cuts the one-shots too.
    void Stop();
    // Holds what is sounding at its position.
    void Pause();
    void UnPause();

    // From Play until Stop, except while paused. The end of a clip does not change it.
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }

    AudioClip clip;
    // Read by Play.
    bool loop = false;
    // Raised for every clip that starts, one-shots included.
    Event<const AudioClip&> played;

protected:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool pause) override;

private:
    void Sound(const AudioClip& sound, bool looping);
    void ApplyVolume();

    float volume = 1;
    bool ignoresMasterVolume = false, playing = false, paused = false;
};

}  // namespace engine
