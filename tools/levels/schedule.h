// What each level is about, and how hard it is meant to be.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "economy/inventory/common_service.h"
#include "levels/layout.h"

namespace levels {

inline constexpr int FirstDealtLevel = 41, LastLevel = economy::CommonService::MaxLevel;
inline constexpr int FewestMoves = 12, MostMoves = 40;

// Up to the last.
std::vector<int> LevelsFrom(int first);

// In the order in which they are laid on a board.
enum class Feature {
    Tin,
    Pollution,
    RockCandy,
    Chocolate,
    Cages,
    Ice,
    ClosedTins,
    Marshmallows,
    Waffles,
    Grass,
    Sweets,
    Gingerbread,
    Mouse,
    Fences,
    ExtraMoves,
    LineBreakers,
    Bombs,
    Diagonals,
    Rainbows,
    Cookies,
};

struct Plan {
    bool Has(Feature feature) const;

    int level = 0;
    Layout layout;
    std::vector<Feature> features;
    int colors = 0;
    // The moves that it should take, roughly.
    int length = 0;
    // For all that is left to chance when it is dealt.
    std::uint64_t seed = 0;
};

// Each attempt gives another plan for the same place in the game.
Plan PlanLevel(std::span<const Layout> layouts, std::uint64_t seed, int level, int attempt);

// The share of its plays that the bot should win.
float WantedWinRate(int level);
inline constexpr float HardWinRate = 0.28f;
constexpr bool HasHardForm(int level) {
    return level >= 30 && level % 10 == 0;
}

}  // namespace levels
