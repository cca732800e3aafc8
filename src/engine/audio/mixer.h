// The sound device and the voices that sound on it. Only audio sources use it. Without a device it does nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace engine {

class SoundDevice;

class Mixer {
public:
    struct Level {
        float volume = 1;
        bool ignoresMaster = false;
    };

    // A device that will not open is worth one warning.
    explicit Mixer(bool opensDevice);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Adds a voice. The other calls act on all the voices of that source.
    void Play(Owner source, const AudioClip& clip, bool loop, Level level);
    void Stop(Owner source);
    void SetPaused(Owner source, bool paused);
    void SetLevel(Owner source, Level level);

    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

private:
    struct Voice {
        Owner source;
        Level level;
    };

    float Gain(Level level) const { return level.volume * (level.ignoresMaster ? 1 : masterVolume); }

    std::unique_ptr<SoundDevice> device;
    // What was last started on each of the device's channels.
    std::vector<Voice> voices;
    float masterVolume = 1;
};

}  // namespace engine
