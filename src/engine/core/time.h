// The frame clocks and the wall clock.
#pragma once

#include <cstdint>

namespace engine {

// Game time follows the time scale and stands still while the game is paused; real time does neither.
class Time {
public:
    static constexpr float FixedStep = 0.02f;

    static double Now();
    static float Delta();
    static double RealNow();
    static float RealDelta();
    static std::int64_t Frame();
    static float Scale();
    static void SetScale(float scale);

    // Called by the engine at the start of a frame.
    static void Advance(float realSeconds);
};

// The device's clock and time zone, as handed to the engine at its start.
class WallClock {
public:
    static std::int64_t UnixMillis();
    static std::int64_t UnixSeconds() { return UnixMillis() / 1000; }
    // Seconds east of UTC at that instant.
    static int ZoneOffset(std::int64_t unixSeconds);
};

}  // namespace engine
