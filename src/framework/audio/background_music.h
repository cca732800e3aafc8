// A music source outside the channels, with a switch of its own and one for all other sound. Templates bind its
// handlers.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/common/singleton.h"

namespace framework {

class BackgroundMusic : public Singleton<BackgroundMusic> {
public:
    enum class Fade { In, Out };

    static void Describe(Type<BackgroundMusic>& type);

    void SetMusicState(bool isOn);
    void SetAudioListenerState(bool isOn);
    void ADStart() { Source().Pause(); }
    void ADFinish() { Source().UnPause(); }
    // Only once the music has been stored as on.
    void FadeIn() { StartFade(Fade::In); }
    void FadeOut() { StartFade(Fade::Out); }

private:
    void OnStart() override;
    AudioSource& Source() const { return *GetObject()->GetOrAdd<AudioSource>(); }
    void StartFade(Fade direction);
    Routine RunFade(Fade direction);
};

// Stores both of those switches as on, unless they are stored already.
class InitialAudioPrefs : public Component {
    void OnCreate() override;
};

}  // namespace framework
