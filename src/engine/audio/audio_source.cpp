/*
 * Forwards what a source is told to one mixer that all sources of the run share, with `this` as
 * the key to the source's voices. The playing and paused flags are kept here and set whether or
 * not a channel was free. Play and PlayOneShot meet in Sound, which hands over the level first and
 * raises `played` last.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/type.h"
#include "engine/audio/mixer.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/system/engine.h"

namespace engine {
namespace {

struct RunMixer : Mixer {
    RunMixer() : Mixer(Engine::Get().Setup().sound) {}
};

Mixer& TheMixer() {
    return PerRun<RunMixer>();
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Property("volume", &AudioSource::SetVolume);
    type.Handler("Play", &AudioSource::Play);
    type.Handler("Stop", &AudioSource::Stop);
}

float AudioSource::MasterVolume() {
    return TheMixer().MasterVolume();
}

void AudioSource::SetMasterVolume(float level) {
    TheMixer().SetMasterVolume(Clamp01(level));
}

void AudioSource::SetVolume(float level) {
    volume = Clamp01(level);
    ApplyVolume();
}

void AudioSource::SetIgnoresMasterVolume(bool ignore) {
    ignoresMasterVolume = ignore;
    ApplyVolume();
}

void AudioSource::Play() {
    // Comes before the checks, so Play without a clip, or on a disabled source, still silences it
    // and clears the pause.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    playing = true;
    Sound(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (shot && IsActiveAndEnabled()) Sound(shot, false);
}

void AudioSource::Stop() {
    playing = paused = false;
    TheMixer().Stop(this);
}

void AudioSource::Pause() {
    paused = true;
    TheMixer().SetPaused(this, true);
}

void AudioSource::UnPause() {
    paused = false;
    TheMixer().SetPaused(this, false);
}

void AudioSource::OnApplicationPause(bool pause) {
    // A source that was paused by its own Pause stays held when the application resumes: false ||
    // true is true.
    TheMixer().SetPaused(this, pause || paused);
}

void AudioSource::Sound(const AudioClip& sound, bool looping) {
    TheMixer().Play(this, sound, looping, {volume, ignoresMasterVolume});
    played(sound);
}

void AudioSource::ApplyVolume() {
    TheMixer().SetLevel(this, {volume, ignoresMasterVolume});
}

}  // namespace engine
