// SDL_mixer as a row of channels. The last one streams music; the others play clips that are decoded whole.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"

namespace engine {

class SoundDevice {
public:
    static constexpr int ChannelCount = 33;

    // Null, with a warning, when the machine has no sound.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    // The channel that it plays on; none when all are busy or the clip cannot be decoded.
    std::optional<int> Play(const AudioClip& clip, bool loop, float gain);
    void Stop(int channel);
    void SetPaused(int channel, bool paused);
    void SetGain(int channel, float gain);

private:
    static constexpr int StreamChannel = ChannelCount - 1;

    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    SoundDevice() = default;
    std::optional<int> Stream(const AudioClip& clip, int repeats, float gain);
    Mix_Chunk* Decoded(const AudioClip& clip);

    StringMap<std::unique_ptr<Mix_Chunk, Free>> chunks;
    // The stream reads these bytes for as long as it plays.
    std::string streamFile;
    std::unique_ptr<Mix_Music, Free> stream;
};

}  // namespace engine
