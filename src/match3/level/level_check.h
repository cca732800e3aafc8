// Refuses a level that a board could not be built from or played on.
#pragma once

namespace match3 {

class LevelLoader;

// Throws std::runtime_error with the first fault that it finds.
void CheckLevel(const LevelLoader& level);
// The same for a sound level whose targets cannot be met. This is asked when the content is built, not in play.
void CheckWinnable(const LevelLoader& level);
// Whether a player would meet the same board twice: the same cells, with something laid on the same ones in every
// layer, whatever the kinds.
bool HaveSameBoard(const LevelLoader& a, const LevelLoader& b);

}  // namespace match3
