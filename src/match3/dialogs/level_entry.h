// The ways into a level that the dialogs share.
#pragma once

#include <vector>

#include "economy/inventory/item.h"
#include "framework/storage/stored_value.h"
#include "match3/boosters/booster_type.h"

namespace match3 {

class LevelLoader;

// The start dialog's surprise booster has been taken since the last win.
inline framework::Stored<bool> isReceive{"isReceive", false};

// The start booster that a video pays.
economy::ItemType DrawStartProp();
// Tells the player when the level's file is unusable. Ask before taking energy.
bool CheckPlayable(const LevelLoader& level);
// Starts the running level afresh for a point of energy, or says that there is none.
void ReplayLevel(std::vector<StartProp> startItems);

}  // namespace match3
