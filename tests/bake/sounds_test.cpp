/*
 * Bakes effects and music, decodes them with sox, and measures length and loudness over stretches
 * of time. Decode turns an output into samples of one channel, and Decibels reduces a stretch of
 * them to one number, so the tests can compare levels without comparing waveforms.
 */
#include <cstring>

#include "bake/bake_fixture.h"

namespace {

using testing::HasSubstr;

constexpr int Rate = 44100;

class Sounds : public BakeFixture {
protected:
    // Keeps the first channel only, so that one float is one moment in time and the size of the
    // result divided by Rate is the length in seconds.
    std::vector<float> Decode(const std::string& name) const {
        EXPECT_TRUE(Shell("sox out/sound/Audio/" + name + " -t f32 samples remix 1"));
        const std::string bytes = Read("samples");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
};

// Mean power between two times in seconds. The tiny starting energy keeps the logarithm finite in
// pure silence, and a stretch beyond the end throws through at().
double Decibels(const std::vector<float>& samples, double from, double to) {
    double energy = 1e-12;
    for (auto i = static_cast<size_t>(from * Rate); i < static_cast<size_t>(to * Rate); ++i) {
        energy += samples.at(i) * samples.at(i);
    }
    return 10 * std::log10(energy / ((to - from) * Rate));
}

TEST_F(Sounds, AnEffectHasItsLayersInPlaceAtTheCommonLevel) {
    // The layers start at -30 and -36 and come out near -20 and -26: the whole effect is shifted,
    // but the gap of 6 stays. The second layer would last until 2.4 seconds and is cut at the
    // length of 1, fading out by then.
    Source("sound/Board/beep.sfx",
           "loudness -2  # a comment\nlength 1\n0 -30 synth 0.2 sine 1000\n0.4 -36 synth 2 sine 1000");
    Source("sound/spike.sfx", "loudness 20\n0 0 notes marimba 120 ^c");
    ASSERT_TRUE(Bake());

    const std::vector<float> beep = Decode("Board/beep.wav");
    ASSERT_EQ(std::ssize(beep), Rate);
    EXPECT_NEAR(Decibels(beep, 0, 0.2), -20, 0.5);
    EXPECT_LT(Decibels(beep, 0.25, 0.35), -80);
    EXPECT_NEAR(Decibels(beep, 0.4, 0.6), -26, 0.5);
    EXPECT_LT(Decibels(beep, 0.99, 1), -50);
    // Asking for far more loudness must not clip: peaks stay within 0.71, about 3 dB below full
    // scale.
    EXPECT_THAT(Decode("spike.wav"), testing::Each(testing::FloatNear(0, 0.71f)));
}

TEST_F(Sounds, MusicIsAsLongAsItsBarsAndRingsOnIntoItsBeginning) {
    // At 90 quarters a minute a bar of three lasts 2 seconds, so two bars make 4. The tune opens
    // with a rest and ends on a note, so sound at its very start can only be the end of that note
    // ringing on.
    Source("sound/tune.abc", "X:1\nT:Tune\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 73\nz3 | z c2 |\n");
    // A dotted quarter lasts 0.75 seconds, a bar 1.5 and the piece 3, the silent last bar
    // included.
    Source("sound/rest.abc", "X:1\nT:Rest\nM:6/8\nL:1/8\nQ:3/8=80\nK:C\nc3 z3 | z6 |\n");
    ASSERT_TRUE(Bake());

    const std::vector<float> tune = Decode("tune.ogg");
    ASSERT_EQ(std::ssize(tune), 4 * Rate);
    EXPECT_NEAR(Decibels(tune, 0, 0.01), Decibels(tune, 3.99, 4), 3);
    EXPECT_EQ(std::ssize(Decode("rest.ogg")), 3 * Rate);
}

TEST_F(Sounds, NamesTheLineOfEveryFault) {
    Source("sound/bar.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nK:C\nCDEF |\nCDE | CDEF |\n");
    Source("sound/word.sfx", "\nvolume 3");
    Source("sound/sox.sfx", "\n0 0 synth 0.1 sine 440 sprinkle");
    Source("sound/endless.sfx", "\n0 0 synth 0 sine 440");
    Source("sound/instrument.sfx", "\n0 0 notes kazoo 120 c");
    Source("sound/silent.sfx", "\n0 0 synth 0.1 sine 440 vol 0");
    EXPECT_FALSE(Bake());
    // A single bake has to report all six files, so it may not stop at the first fault.
    for (const std::string place :
         {"bar.abc:7", "word.sfx:2", "sox.sfx:2", "endless.sfx:2", "instrument.sfx:2", "silent.sfx:2"}) {
        EXPECT_THAT(log, HasSubstr(place + ": error"));
    }
}

}  // namespace
