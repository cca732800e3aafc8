// Writes a level in the form that LevelLoader reads: a whole map that the map editor opens, shows and saves, laid out
// so that a person can go on editing it by hand too.
#pragma once

#include "match3/level/level_loader.h"

namespace levels {

// Where the bake draws the tiles' pictures, from the folder of the level files; and their size, a cell each.
inline constexpr std::string_view PictureFolder = "../../build/level-pictures";
inline constexpr int TilePixels = 96;

std::string ToJson(const match3::LevelLoader& level);

}  // namespace levels
