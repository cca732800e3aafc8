/*
 * Plays sounds through a real engine and measures the mix from the file that SDL writes in place
 * of a device. Each clip holds one constant value, so a single sample is the sum of what is
 * playing, scaled by volume. A test calls StartEngine before anything else, since the driver is
 * chosen from the environment and the clips are mounted there. Other drivers cover decoding, a
 * missing device and an engine without sound.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/system/engine.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int Rate = 44100;
constexpr int FrameSize = 4;

// A WAV file that holds one value throughout, so that any moment of the mix tells which clips are in it.
std::string SteadyClip(int value, int frames) {
    // Copies the four bytes of an int as they lie in memory, which suits WAV on a little-endian
    // machine.
    const auto word = [](int number) { return std::string(reinterpret_cast<const char*>(&number), 4); };
    // Two 16-bit fields are packed into one word with the first in the low half: 2 << 16 | 1 is
    // format 1 (PCM) with 2 channels.
    std::string file = "RIFF" + word(36 + frames * FrameSize) + "WAVEfmt " + word(16) + word(2 << 16 | 1) + word(Rate) +
                       word(Rate * FrameSize) + word(16 << 16 | FrameSize) + "data" + word(frames * FrameSize);
    // The same value for left and right makes one frame. It must lie between 0 and 32767 to fit
    // both halves.
    for (int i = 0; i < frames; ++i) file += word(value << 16 | value);
    return file;
}

// SDL's disk driver stands in for the speaker.
class Audio : public testing::Test {
protected:
    void StartEngine(const char* driver, bool sound = true) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "speaker").c_str(), 1);
        // The sink is set before the engine starts, so that messages about opening the device are
        // caught.
        oldSink = Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        engine.emplace(EngineSetup{.sound = sound});
        // The decoder goes by content; the names only make the short clips count as music.
        Assets::Mount({{"sound/Shot.wav", SteadyClip(100, 60 * Rate)},
                       {"sound/Tune.ogg", SteadyClip(1000, Rate / 50)},
                       {"sound/Other.ogg", SteadyClip(4000, Rate / 50)},
                       {"sound/Broken.wav", "not a sound"}});
    }

    void TearDown() override {
        // The engine goes first, while the sink that captures this fixture is still in place for
        // its last messages.
        engine.reset();
        Log::SetSink(oldSink);
        unsetenv("SDL_AUDIODRIVER");
    }

    static AudioSource* NewSource() { return Object::Create("Source")->Add<AudioSource>(); }

    static AudioSource* Looping(std::string_view path) {
        AudioSource* source = NewSource();
        source->clip = AudioClip::Find(path);
        source->loop = true;
        source->Play();
        return source;
    }

    // The speaker's value, once more has been played than could have been mixed before this call.
    int Heard() const {
        const auto file = folder / "speaker";
        // Waits for another tenth of a second of sound, 17640 bytes, so that what was mixed before
        // the call is skipped.
        const auto wanted = file_size(file) + Rate * FrameSize / 10;
        // Gives up after 4000 waits of 5 ms, about 20 seconds.
        for (int waits = 0; file_size(file) < wanted && waits < 4000; ++waits) std::this_thread::sleep_for(5ms);
        // Stays -1 if nothing can be read, a value no test expects.
        std::int16_t sample = -1;
        std::ifstream(file, std::ios::binary)
            .seekg(static_cast<std::streamoff>(wanted / FrameSize * FrameSize - FrameSize))
            .read(reinterpret_cast<char*>(&sample), sizeof sample);
        return sample;
    }

    support::TemporaryFolder folder;
    std::vector<std::string> logged;
    Log::Sink oldSink;
    // Optional, because the environment has to be set before the engine is built.
    std::optional<Engine> engine;
};

TEST_F(Audio, OneShotsOverlapAndStopCutsOnlyThatSource) {
    StartEngine("disk");
    AudioSource* effects = NewSource();
    AudioSource* board = NewSource();
    const AudioClip shot = AudioClip::Find("Shot");
    effects->PlayOneShot(shot);
    effects->PlayOneShot(shot);
    board->PlayOneShot(shot);
    // Two shots on one source and one on another add up to 3 * 100.
    EXPECT_EQ(Heard(), 300);

    effects->Stop();
    EXPECT_EQ(Heard(), 100);

    board->GetObject()->SetActive(false);
    // A source on an inactive object does not start new shots either.
    board->PlayOneShot(shot);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(Audio, VolumesMultiplyUnlessTheMasterIsIgnored) {
    StartEngine("disk");
    AudioSource* streamed = Looping("Tune");
    AudioSource* second = Looping("Other");
    EXPECT_EQ(Heard(), 5000);

    streamed->SetVolume(0.5f);
    AudioSource::SetMasterVolume(0.5f);
    // Tune is scaled by its own volume and the master, 1000 * 0.5 * 0.5, and Other by the master
    // alone.
    EXPECT_EQ(Heard(), 250 + 2000);

    second->SetIgnoresMasterVolume(true);
    AudioSource::SetMasterVolume(0);
    NewSource()->PlayOneShot(AudioClip::Find("Shot"));
    // Only the source that ignores the master is left; Tune and the new shot are silenced.
    EXPECT_EQ(Heard(), 4000);
}

TEST_F(Audio, ResumingTheGameLeavesAPausedSourcePaused) {
    StartEngine("disk");
    AudioSource* music = Looping("Tune");
    NewSource()->PlayOneShot(AudioClip::Find("Shot"));
    music->Pause();
    EXPECT_EQ(Heard(), 100);

    engine->SetPaused(true);
    EXPECT_EQ(Heard(), 0);
    engine->SetPaused(false);
    // Only the shot comes back. 1100 would mean that resuming had also started the paused music.
    EXPECT_EQ(Heard(), 100);

    music->UnPause();
    EXPECT_EQ(Heard(), 1100);

    music->Pause();
    music->clip = AudioClip::Find("Other");
    music->Play();
    // Play on a paused source starts its new clip: 4000 from Other plus 100 from the shot.
    EXPECT_EQ(Heard(), 4100);
}

TEST_F(Audio, EveryBakedSoundDecodesAndABrokenOneWarnsOnce) {
    StartEngine("dummy");
    AudioSource* source = NewSource();
    const auto sounds = Assets::Folder() / "sound";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sounds)) {
        if (entry.is_directory()) continue;
        // Clips are looked up by their path below the sound folder, without the extension.
        source->clip = AudioClip::Find(entry.path().lexically_relative(sounds).replace_extension().string());
        source->Play();
        EXPECT_TRUE(source->IsPlaying()) << entry.path();
    }
    source->PlayOneShot(AudioClip::Find("Missing"));
    source->PlayOneShot(AudioClip::Find("Broken"));
    source->PlayOneShot(AudioClip::Find("Broken"));
    // The exact list shows that the game's own sounds and the missing clip log nothing, and that
    // the broken one warns on its first use only.
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(Audio, WithoutADeviceThereIsOneMessageAndTheGameGoesOn) {
    StartEngine("none");
    // A source counts as playing even though nothing can be heard, so game code need not know
    // about the device.
    EXPECT_TRUE(Looping("Tune")->IsPlaying());
    NewSource()->PlayOneShot(AudioClip::Find("Shot"));
    AudioSource::SetMasterVolume(0.5f);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("silent")));
}

TEST_F(Audio, AHeadlessEngineOpensNoDevice) {
    StartEngine("disk", false);
    EXPECT_TRUE(Looping("Tune")->IsPlaying());
    // The disk driver would have created the file on opening, so its absence shows that no device
    // was opened.
    EXPECT_FALSE(exists(folder / "speaker"));
}

}  // namespace
}  // namespace engine
