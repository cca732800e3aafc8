// Writes a level in the form that LevelLoader reads, laid out so that a person can go on editing it.
#pragma once

#include "match3/level/level_loader.h"

namespace levels {

std::string ToJson(const match3::LevelLoader& level);

}  // namespace levels
