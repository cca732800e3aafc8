// Finds a plan's load and moves by having the bot play it. It needs a running engine.
#pragma once

#include <optional>

#include "levels/schedule.h"
#include "match3/level/level_loader.h"

namespace levels {

// The tuner plays with seeds from here up, and nothing else does.
inline constexpr std::uint64_t FirstTuningSeed = 1'000'000'000;

struct TunedLevel {
    match3::LevelLoader level;
    // 0 without a hard form.
    int hardMoves = 0;
};

// Nothing when no load makes a good level of it.
std::optional<TunedLevel> Tune(const Plan& plan);

}  // namespace levels
