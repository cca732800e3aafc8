// Makes a sound effect from its recipe. The format is in docs/sound.md.
#pragma once

#include "wave.h"

namespace bake {

Wave CookRecipe(const fs::path& file, const fs::path& soundFont);

}  // namespace bake
