/*
 * Remembers for each device channel which source started it last and at what level, so that later
 * calls can find a source's channels by scanning the list. Without a device the list stays empty,
 * and the loops never reach the null pointer.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_device.h"

namespace engine {

Mixer::Mixer(bool opensDevice) : device(opensDevice ? SoundDevice::Open() : nullptr) {
    if (device) voices.resize(SoundDevice::ChannelCount);
}

Mixer::~Mixer() = default;

void Mixer::Play(Owner source, const AudioClip& clip, bool loop, Level level) {
    if (!device) return;
    // Replaces the entry of a clip that ended by itself, which nothing else clears.
    if (const auto channel = device->Play(clip, loop, Gain(level))) voices[*channel] = {source, level};
}

void Mixer::Stop(Owner source) {
    for (int channel = 0; channel < std::ssize(voices); ++channel) {
        if (voices[channel].source != source) continue;
        device->Stop(channel);
        voices[channel] = {};
    }
}

void Mixer::SetPaused(Owner source, bool paused) {
    for (int channel = 0; channel < std::ssize(voices); ++channel) {
        if (voices[channel].source == source) device->SetPaused(channel, paused);
    }
}

void Mixer::SetLevel(Owner source, Level level) {
    for (int channel = 0; channel < std::ssize(voices); ++channel) {
        if (voices[channel].source != source) continue;
        voices[channel].level = level;
        device->SetGain(channel, Gain(level));
    }
}

void Mixer::SetMasterVolume(float volume) {
    masterVolume = volume;
    // Works from the stored levels, not the current gains, so volumes come back after a master of
    // 0.
    for (int channel = 0; channel < std::ssize(voices); ++channel)
        device->SetGain(channel, Gain(voices[channel].level));
}

}  // namespace engine
