// The game's three channels: `AudioManager::Ins()->PlaySfx("Audio/Reward")`.
#pragma once

#include "framework/audio/audio_player.h"
#include "framework/common/singleton.h"

namespace framework {

class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);

    // From its beginning, even when that track is playing already.
    void PlayMusic(int index);
    void PlaySfx(std::string_view path) { sfxPlayer->Play(path); }
    void PauseMusic() { musicPlayer->Source().Pause(); }
    void UnPauseMusic() { musicPlayer->Source().UnPause(); }

    Ref<AudioPlayer> musicPlayer, sfxPlayer, voicePlayer;
};

}  // namespace framework
