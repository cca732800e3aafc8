/*
 * Keeps a sound as one run of floats, the two channels by turns, and turns every time in seconds
 * into an even count of them, so the channels never swap. Mix, EndBy and SetLoudness all measure
 * against Peak, which throws for an empty or silent sound before they change anything. ToWav
 * belongs after SetLoudness, whose ceiling keeps the samples within 16 bits.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace bake {
namespace {

constexpr double CeilingDecibels = -3;
constexpr double InaudibleDecibels = -50;
// Quieter at its peak than this, a sound is taken for a mistake in its source.
constexpr double SilentDecibels = -80;
constexpr double FadeShare = 0.25;
// The ear, and a small speaker, make little of what lies below this; it does not count towards loudness.
constexpr double RumbleHertz = 120;

double ToGain(double decibels) {
    return std::pow(10, decibels / 20);
}

// Rounds before it counts both channels, so the result is always even: 0.5 seconds give 22050 * 2
// = 44100. The time must not be negative.
size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * Wave::Rate)) * Wave::Channels;
}

// Lowest byte first: 258 in two bytes is 2, then 1.
void AppendLittleEndian(std::string& bytes, long value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Wave Wave::Read(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    Wave wave;
    wave.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

std::string Wave::ToWav() const {
    constexpr long SampleSize = 2;
    // Names take 8 bytes, the format block 4 + 16, and the start of the data block 8.
    constexpr long HeaderAfterSize = 36;
    const long dataSize = std::ssize(samples) * SampleSize;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderAfterSize + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format block.
    AppendLittleEndian(bytes, 1, 2);   // Plain integers.
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, Rate, 4);
    AppendLittleEndian(bytes, SampleSize * Channels * Rate, 4);
    AppendLittleEndian(bytes, SampleSize * Channels, 2);
    AppendLittleEndian(bytes, SampleSize * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), SampleSize);
    return bytes;
}

void Wave::Mix(const Wave& other, double startSeconds, double peakDecibels) {
    const size_t start = ToSamples(startSeconds);
    // At a peak of 0.25, a wish for -6 decibels (about 0.5) makes a gain of 2.
    const auto gain = static_cast<float>(ToGain(peakDecibels) / other.Peak());
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Wave::FoldIntoLoop(double seconds) {
    const size_t length = ToSamples(seconds);
    if (length == 0) throw std::runtime_error("the score has no notes");
    // With a length of 4, samples 5 and 9 both land on 1, so a long tail wraps as often as it
    // must. A sound shorter than the loop is filled up with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::EndBy(double seconds) {
    const double floor = Peak() * ToGain(InaudibleDecibels);
    const auto lastHeard = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    // Counts up to the last audible sample, then rounds down to a whole pair: 5 becomes 4.
    const size_t heard = static_cast<size_t>(samples.rend() - lastHeard) / Channels * Channels;
    samples.resize(std::min(heard, ToSamples(seconds)));

    const auto fade = static_cast<size_t>(static_cast<double>(samples.size()) * FadeShare);
    // Counts back from the end, so the very last sample becomes 0 and the gain rises towards 1.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::SetLoudness(double decibels, double windowSeconds) {
    const double headroom = ToGain(CeilingDecibels) / Peak();
    // The smaller gain wins: a peak of 1.42 leaves a headroom of 0.5, even if the loudness asks
    // for 0.8.
    const auto gain = static_cast<float>(std::min(ToGain(decibels) / Loudness(windowSeconds), headroom));
    for (float& sample : samples) sample *= gain;
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < ToGain(SilentDecibels)) throw std::runtime_error("the sound is silent");
    return peak;
}

double Wave::Loudness(double windowSeconds) const {
    // The share of the gap that a low-pass closes with each sample, about 0.017. What it follows
    // is the rumble, taken off below.
    const double follow = 1 - std::exp(-2 * std::numbers::pi * RumbleHertz / Rate);
    const size_t window = ToSamples(windowSeconds);
    std::vector<double> energyUpTo(samples.size() + 1);
    double rumble[Channels] = {};
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double& low = rumble[i % Channels];
        low += follow * (samples[i] - low);
        energyUpTo[i + 1] = energyUpTo[i] + (samples[i] - low) * (samples[i] - low);
        // Running sums make each window one subtraction: with a window of 4 at i = 9, entry 10
        // less entry 6 covers samples 6 to 9.
        most = std::max(most, energyUpTo[i + 1] - energyUpTo[i + 1 - std::min(i + 1, window)]);
    }
    return std::sqrt(most / static_cast<double>(window));
}

}  // namespace bake
