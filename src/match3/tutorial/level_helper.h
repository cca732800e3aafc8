// Which levels teach something, what they give the player to try it with, and which have been seen.
#pragma once

#include <optional>
#include <string>

#include "match3/board/swap_direction.h"

namespace match3 {

class LevelHelper {
public:
    // Zero for a level without a tutorial on its board.
    static int StepCount(int level);
    // Whether that tutorial is due. If so, the player gets its booster.
    static bool CheckToHelp(int level);
    // The same for the help on the start dialog, which counts as seen from then on.
    static bool CheckLevelBeginHelp(int level);
    // A step's template. Past the last step it is empty, and the tutorial counts as seen.
    static std::string GetHelpAssetPath(int level, int step);
    // The only way in which the piece on that cell may be dragged during the step; nothing when it moves freely.
    static std::optional<SwapDirection> LockItemMove(int level, int step, int nodeIndex);
};

}  // namespace match3
