// What the tool can be asked to do.
#pragma once

#include <cstdint>

#include "levels/project.h"
#include "levels/schedule.h"

namespace levels {

// Deals and tunes these levels, and writes their files and hard forms.
void Make(const Project& project, std::vector<int> levels, std::uint64_t seed);
// Plays every level and hard form, and writes the figures and their plot to docs/. False when one misses its mark.
bool Measure(const Project& project, std::uint64_t seed);
// Writes these level files in the shipped form, whatever form each was in, and gives how many changed.
int Rewrite(const Project& project, const std::vector<int>& levels);
// Writes the wins that the tests replay.
void Record(const Project& project);

}  // namespace levels
