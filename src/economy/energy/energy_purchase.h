// Energy for diamonds, as both energy screens sell it.
#pragma once

namespace economy {

// Takes nothing, and tells the player why, when the bar is full or the diamonds are too few.
bool BuyEnergy(int points, int diamonds);

}  // namespace economy
