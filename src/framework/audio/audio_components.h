// Components with which a template plays sounds on the three channels.
#pragma once

#include "engine/assets/value.h"
#include "engine/input/pointer.h"
#include "framework/audio/audio_manager.h"

namespace framework {

// A control's click sound.
class AutoAudioBtn : public Component, public PointerHandler {
public:
    static void Describe(Type<AutoAudioBtn>& type);
    void OnPointerClick(const PointerEvent& event) override;

private:
    SoundPath audioClipPath = "Audio/click";
};

// Switches the music or the effects on and off; bind its button to "OnClick".
class MusicBtn : public Component {
public:
    static void Describe(Type<MusicBtn>& type);
    void OnClick();

private:
    void OnStart() override { ShowIcons(); }
    AudioPlayer& Channel() const;
    void ShowIcons();

    bool isMusic = false;
    std::vector<Ref<Object>> openIcon, closeIcon;
};

// Holds the music and speaks a line for as long as its object exists.
class VoiceControl : public Component {
public:
    static void Describe(Type<VoiceControl>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    SoundPath voicePath;
};

// Plays the morning's tune for as long as its object exists.
class NewDayMusic : public Component {
    void OnStart() override;
    void OnDestroy() override;
};

class PlaySfxDelay : public Component {
public:
    static void Describe(Type<PlaySfxDelay>& type);

private:
    void OnStart() override { Start(PlayLater()); }
    Routine PlayLater();

    SoundPath clip;
    float delay = 0;
    bool stopOther = false;
};

class PlaySfxOnEnable : public Component {
public:
    static void Describe(Type<PlaySfxOnEnable>& type);

private:
    void OnEnable() override;

    SoundPath clip;
    bool stopOther = false;
};

// Plays a clip on its own object's source, outside the channels: once, or again and again.
class SoundPlayTime : public Component {
public:
    static void Describe(Type<SoundPlayTime>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Play();

    bool playOnAwake = false, loopCheck = false;
    float waitTime = 1, loopWaitTime = 0;
    AudioClip sound01;
    double nextPlayTime = 0;
};

}  // namespace framework
