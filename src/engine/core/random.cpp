/*
 * Derives every number from a 64-bit state by fixed arithmetic, so the same seed and order of
 * calls repeat the same results.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

// SplitMix64: any seed is a good one, also neighbouring ones.
std::uint64_t RandomSource::Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
    constexpr std::uint32_t Steps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & Steps) / Steps);
}

RandomSource& Random::Source() {
    return PerRun<RandomSource>();
}

}  // namespace engine
