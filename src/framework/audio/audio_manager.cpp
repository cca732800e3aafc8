#include "framework/audio/audio_manager.h"

#include "engine/assets/type.h"

namespace framework {

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("musicPlayer", &AudioManager::musicPlayer);
    type.Field("sfxPlayer", &AudioManager::sfxPlayer);
    type.Field("voicePlayer", &AudioManager::voicePlayer);
}

void AudioManager::PlayMusic(int index) {
    musicPlayer->Play(fmt::format("Audio/Bg/Music_{}", index));
}

}  // namespace framework
