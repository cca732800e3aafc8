#include "framework/audio/background_music.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"

namespace framework {
namespace {

constexpr std::string_view MusicOn = "music_on";
constexpr std::string_view SoundOn = "sound_on";
constexpr float FadeSeconds = 1;

Preferences& Prefs() {
    return Engine::Get().Prefs();
}

}  // namespace

void BackgroundMusic::Describe(Type<BackgroundMusic>& type) {
    type.Handler("SetMusicState", &BackgroundMusic::SetMusicState);
    type.Handler("SetAudioListenerState", &BackgroundMusic::SetAudioListenerState);
    type.Handler("ADStart", &BackgroundMusic::ADStart);
    type.Handler("ADFinish", &BackgroundMusic::ADFinish);
    type.Handler("FadeIn", &BackgroundMusic::FadeIn);
    type.Handler("FadeOut", &BackgroundMusic::FadeOut);
}

void BackgroundMusic::OnStart() {
    Source().SetIgnoresMasterVolume(true);
    Source().SetVolume(static_cast<float>(Prefs().GetInt(MusicOn, 1)));
    AudioSource::SetMasterVolume(static_cast<float>(Prefs().GetInt(SoundOn, 1)));
}

void BackgroundMusic::SetMusicState(bool isOn) {
    Source().SetVolume(isOn ? 1 : 0);
    Prefs().SetInt(MusicOn, isOn);
}

void BackgroundMusic::SetAudioListenerState(bool isOn) {
    AudioSource::SetMasterVolume(isOn ? 1 : 0);
    Prefs().SetInt(SoundOn, isOn);
}

void BackgroundMusic::StartFade(Fade direction) {
    if (Prefs().GetInt(MusicOn) == 1) Start(RunFade(direction));
}

Routine BackgroundMusic::RunFade(Fade direction) {
    float progress = 0;
    while (progress <= 1) {
        const float step = Time::Delta() / FadeSeconds;
        progress += step;
        Source().SetVolume(direction == Fade::In ? Clamp01(progress) : 1 - Clamp01(progress));
        co_await Seconds(step);
    }
}

void InitialAudioPrefs::OnCreate() {
    for (const std::string_view key : {MusicOn, SoundOn}) {
        if (!Prefs().Has(key)) Prefs().SetInt(key, 1);
    }
}

}  // namespace framework
