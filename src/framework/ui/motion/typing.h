// Two ways for the object's Text to type itself in. The lines keep their places, since the rest is only hidden.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "framework/common/uses_engine.h"

namespace framework {

// Once, in a given time.
class AutoDoText : public Component {
public:
    static void Describe(Type<AutoDoText>& type);

    // Completing or killing it shows the whole text.
    const Tween& TextTw() const { return textTw; }

private:
    void OnStart() override;

    float duration = 0.3f, delay = 0;
    Tween textTw;
};

// Each time that it is enabled, at a given pace and with sounds.
class Typewriter : public Component {
public:
    static void Describe(Type<Typewriter>& type);

private:
    void OnEnable() override { reveal = Start(Reveal()); }
    void OnDisable() override { reveal.Stop(); }
    Routine Reveal();

    float delayBetweenSymbols = 0.1f;
    std::vector<AudioClip> typeSoundEffects;
    Ref<AudioSource> audioSourceForTypeEffect;
    RoutineHandle reveal;
};

}  // namespace framework
