// Sound in memory: stereo, 44.1 kHz, floating point, so that nothing clips before the final level is set.
#pragma once

#include "files.h"

namespace bake {

class Wave {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    /// From a file of bare samples in this same format.
    static Wave Read(const fs::path& file);
    /// As a 16-bit WAV file.
    std::string ToWav() const;

    /// Adds the other sound from that moment on, its peak at that many decibels.
    void Mix(const Wave& other, double startSeconds, double peakDecibels);

    /// Cuts the sound there and adds what rang on to its beginning, where a loop would play it.
    void FoldIntoLoop(double seconds);

    /// Fades out at that moment, or earlier once nothing more can be heard.
    void EndBy(double seconds);

    /// Brings the loudest stretch of that length to the level, as far as it can without clipping. Throws on silence.
    void SetLoudness(double decibels, double windowSeconds);

private:
    float Peak() const;
    double Loudness(double windowSeconds) const;

    std::vector<float> samples;
};

}  // namespace bake
