/*
 * Keeps the frame clocks in one FrameClocks, whose times only Advance moves on, so that all code
 * running between two calls of it sees the same time. The wall clock is separate: each call asks
 * the functions in the engine's Setup.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/system/engine.h"

namespace engine {
namespace {

// A stall, or the time spent minimised, reaches the game as no more than this.
constexpr float LongestStep = 1.0f / 3;

struct FrameClocks {
    // The sums are doubles because a float would lose small steps as the total grows.
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    std::int64_t frame = 0;
};

FrameClocks& Clocks() {
    return PerRun<FrameClocks>();
}

}  // namespace

double Time::Now() {
    return Clocks().now;
}

float Time::Delta() {
    return Clocks().delta;
}

double Time::RealNow() {
    return Clocks().realNow;
}

float Time::RealDelta() {
    return Clocks().realDelta;
}

std::int64_t Time::Frame() {
    return Clocks().frame;
}

float Time::Scale() {
    return Clocks().scale;
}

// Counts from the next Advance, as the current delta is already worked out. At 0 game time stops,
// while real time and the frame number go on.
void Time::SetScale(float scale) {
    Clocks().scale = scale;
}

void Time::Advance(float realSeconds) {
    FrameClocks& clocks = Clocks();
    ++clocks.frame;
    clocks.realDelta = realSeconds;
    clocks.realNow += realSeconds;
    // The cap comes before the scale: a stall of 2 s at scale 3 gives a delta of 1 s, while
    // realDelta keeps the full 2 s.
    clocks.delta = std::min(realSeconds, LongestStep) * clocks.scale;
    clocks.now += clocks.delta;
}

std::int64_t WallClock::UnixMillis() {
    return Engine::Get().Setup().unixMillis();
}

int WallClock::ZoneOffset(std::int64_t unixSeconds) {
    return Engine::Get().Setup().zoneOffset(unixSeconds);
}

}  // namespace engine
