#include "framework/audio/audio_components.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "framework/common/hooks.h"
#include "framework/common/utils.h"

namespace framework {
namespace {

constexpr int NewDayTrack = 6;

void PlayEffect(std::string_view clip, bool stopOther) {
    if (clip.empty()) return;
    if (stopOther) AudioManager::Ins()->sfxPlayer->Stop();
    AudioManager::Ins()->PlaySfx(clip);
}

}  // namespace

void AutoAudioBtn::Describe(Type<AutoAudioBtn>& type) {
    type.Field("audioClipPath", &AutoAudioBtn::audioClipPath);
}

void AutoAudioBtn::OnPointerClick(const PointerEvent&) {
    if (AudioManager::Ins()) AudioManager::Ins()->PlaySfx(audioClipPath);
}

void MusicBtn::Describe(Type<MusicBtn>& type) {
    type.Field("isMusic", &MusicBtn::isMusic);
    type.Field("openIcon", &MusicBtn::openIcon);
    type.Field("closeIcon", &MusicBtn::closeIcon);
    type.Handler("OnClick", &MusicBtn::OnClick);
}

void MusicBtn::OnClick() {
    Channel().SetEnable(!Channel().IsEnable());
    ShowIcons();
}

AudioPlayer& MusicBtn::Channel() const {
    return isMusic ? *AudioManager::Ins()->musicPlayer : *AudioManager::Ins()->sfxPlayer;
}

void MusicBtn::ShowIcons() {
    SetAllActive(openIcon, Channel().IsEnable());
    SetAllActive(closeIcon, !Channel().IsEnable());
}

void VoiceControl::Describe(Type<VoiceControl>& type) {
    type.Field("voicePath", &VoiceControl::voicePath);
}

void VoiceControl::OnStart() {
    AudioManager::Ins()->PauseMusic();
    AudioManager::Ins()->voicePlayer->Play(voicePath);
}

void VoiceControl::OnDestroy() {
    if (!AudioManager::Ins()) return;
    AudioManager::Ins()->voicePlayer->Stop();
    AudioManager::Ins()->UnPauseMusic();
}

void NewDayMusic::OnStart() {
    AudioManager::Ins()->PlayMusic(NewDayTrack);
}

void NewDayMusic::OnDestroy() {
    if (AudioManager::Ins()) Hooks::Get().playHomeMusic();
}

void PlaySfxDelay::Describe(Type<PlaySfxDelay>& type) {
    type.Field("clip", &PlaySfxDelay::clip);
    type.Field("delay", &PlaySfxDelay::delay);
    type.Field("stopOther", &PlaySfxDelay::stopOther);
}

Routine PlaySfxDelay::PlayLater() {
    co_await Seconds(delay);
    PlayEffect(clip, stopOther);
}

void PlaySfxOnEnable::Describe(Type<PlaySfxOnEnable>& type) {
    type.Field("clip", &PlaySfxOnEnable::clip);
    type.Field("stopOther", &PlaySfxOnEnable::stopOther);
}

void PlaySfxOnEnable::OnEnable() {
    PlayEffect(clip, stopOther);
}

void SoundPlayTime::Describe(Type<SoundPlayTime>& type) {
    type.Field("playOnAwake", &SoundPlayTime::playOnAwake);
    type.Field("loopCheck", &SoundPlayTime::loopCheck);
    type.Field("waitTime", &SoundPlayTime::waitTime);
    type.Field("loopWaitTime", &SoundPlayTime::loopWaitTime);
    type.Field("sound01", &SoundPlayTime::sound01);
}

void SoundPlayTime::OnStart() {
    nextPlayTime = Time::Now() + waitTime;
    if (playOnAwake) Play();
}

void SoundPlayTime::OnUpdate() {
    if (Time::Now() >= nextPlayTime) Play();
}

void SoundPlayTime::Play() {
    GetObject()->GetOrAdd<AudioSource>()->PlayOneShot(sound01);
    nextPlayTime = std::max(nextPlayTime, Time::Now() + loopWaitTime);
    if (!loopCheck) SetEnabled(false);
}

}  // namespace framework
