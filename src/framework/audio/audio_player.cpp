#include "framework/audio/audio_player.h"

#include "engine/assets/type.h"
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"
#include "framework/resources/resources.h"

namespace framework {

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
    type.Field("saveKey", &AudioPlayer::saveKey);
    type.Field("defaultVol", &AudioPlayer::defaultVol);
}

void AudioPlayer::OnCreate() {
    source = GetObject()->GetOrAdd<AudioSource>();
    source->SetVolume(Engine::Get().Prefs().GetFloat(saveKey, defaultVol));
}

void AudioPlayer::SetVol(float volume) {
    source->SetVolume(volume);
    Engine::Get().Prefs().SetFloat(saveKey, volume);
}

void AudioPlayer::Play(std::string_view clipPath) {
    Play(UResources::Load<AudioClip>(clipPath));
}

void AudioPlayer::Play(const AudioClip& clip) {
    // Music that is off from the start still takes a first track, or switching it on would bring only silence.
    const bool lacksTrack = source->loop && !source->clip;
    if (!clip || (Vol() <= 0 && !lacksTrack)) return;
    if (!source->loop) return source->PlayOneShot(clip);
    source->clip = clip;
    source->Play();
}

void AudioPlayer::Stop() {
    source->Stop();
    source->clip = {};
}

}  // namespace framework
