// Lays a plan's features on its layout.
#pragma once

#include "levels/schedule.h"
#include "match3/level/level_loader.h"

namespace levels {

// `load` scales the targets' amounts and the obstacles' layers: at 1 the level takes about as long as planned.
// The moves are left for the tuner to set. Throws std::runtime_error when the features do not fit the layout.
match3::LevelLoader Deal(const Plan& plan, float load);

}  // namespace levels
