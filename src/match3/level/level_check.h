// Refuses a level that a board could not be built from or played on.
#pragma once

namespace match3 {

class LevelLoader;

// Throws std::runtime_error with the first fault that it finds.
void CheckLevel(const LevelLoader& level);
// The same for a sound level whose targets cannot be met. This is asked when the content is built, not in play.
void CheckWinnable(const LevelLoader& level);

}  // namespace match3
