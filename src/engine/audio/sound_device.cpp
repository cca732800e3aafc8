#include "engine/audio/sound_device.h"

#include <SDL.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/muted_terminal.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
// 23 ms: short enough for a tap to feel answered at once.
constexpr int BufferFrames = 1024;
constexpr int RepeatForEver = -1;
constexpr int AnyChannel = -1;

SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// What went wrong, if anything did. After a failed open the audio system stays up until the game ends: shutting it
// down waits for its device watcher, which looks up only every tenth of a second, and that would hold up the start.
std::optional<std::string> OpenOutput() {
    const MutedTerminal muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) == 0) return std::nullopt;
    return SDL_GetError();
}

void WarnUnplayable(const AudioClip& clip) {
    Log::Warning("The sound {} cannot be played: {}", clip.Path(), Mix_GetError());
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (const std::optional<std::string> problem = OpenOutput()) {
        Log::Warning("No sound device could be opened, so the game will be silent ({})", *problem);
        return nullptr;
    }
    Mix_AllocateChannels(StreamChannel);
    return std::unique_ptr<SoundDevice>(new SoundDevice());
}

SoundDevice::~SoundDevice() {
    stream.reset();
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> SoundDevice::Play(const AudioClip& clip, bool loop, float gain) {
    const int repeats = loop ? RepeatForEver : 0;
    if (clip.IsMusic() && !Mix_PlayingMusic()) return Stream(clip, repeats, gain);

    Mix_Chunk* chunk = Decoded(clip);
    const int channel = Mix_GroupAvailable(AnyChannel);
    if (!chunk || channel < 0) return std::nullopt;
    // Before it starts, or its first moment would sound at the channel's old volume.
    SetGain(channel, gain);
    Mix_PlayChannel(channel, chunk, repeats);
    return channel;
}

void SoundDevice::Stop(int channel) {
    if (channel == StreamChannel) {
        stream.reset();
    } else {
        Mix_HaltChannel(channel);
    }
}

void SoundDevice::SetPaused(int channel, bool paused) {
    if (channel == StreamChannel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void SoundDevice::SetGain(int channel, float gain) {
    const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    channel == StreamChannel ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
}

std::optional<int> SoundDevice::Stream(const AudioClip& clip, int repeats, float gain) {
    stream.reset();
    streamFile = Assets::ReadFile(clip.File()).value_or("");
    stream.reset(Mix_LoadMUS_RW(Reader(streamFile), SDL_TRUE));
    SetGain(StreamChannel, gain);
    if (stream && Mix_PlayMusic(stream.get(), repeats) == 0) return StreamChannel;
    WarnUnplayable(clip);
    return std::nullopt;
}

Mix_Chunk* SoundDevice::Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = chunks.try_emplace(clip.Path());
    if (isNew) {
        const std::string file = Assets::ReadFile(clip.File()).value_or("");
        // Closed here, since the mixer forgets to when it does not recognise the file.
        const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> reader(Reader(file), SDL_RWclose);
        entry->second.reset(Mix_LoadWAV_RW(reader.get(), SDL_FALSE));
        if (!entry->second) WarnUnplayable(clip);
    }
    return entry->second.get();
}

}  // namespace engine
