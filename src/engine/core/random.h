// Seeded random numbers that come out the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    // `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    // Both ends are included.
    float Range(float min, float max);

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

// The game's own sequence. Whatever runs only when drawing must use a RandomSource of its own.
class Random {
public:
    static RandomSource& Source();
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Range(0.0f, 1.0f); }

    // The list must not be empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

}  // namespace engine
