// One channel of sound, which remembers its volume. On a looping source a clip replaces the last; on any other they
// overlap.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "framework/common/uses_engine.h"

namespace framework {

class AudioPlayer : public Component {
public:
    static void Describe(Type<AudioPlayer>& type);

    AudioSource& Source() const { return *source; }
    float Vol() const { return source->Volume(); }
    void SetVol(float volume);
    // Anything below the full volume counts as off.
    bool IsEnable() const { return Vol() >= defaultVol; }
    void SetEnable(bool enable) { SetVol(enable ? defaultVol : 0); }

    // A missing clip, or a silent channel, plays nothing and is no error.
    void Play(std::string_view clipPath);
    void Play(const AudioClip& clip);
    void Stop();

private:
    void OnCreate() override;

    std::string saveKey = "Vol";
    float defaultVol = 1;
    Ref<AudioSource> source;
};

}  // namespace framework
