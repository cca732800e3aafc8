// The stages of the bake; docs/bake.md says what each reads and writes.
#pragma once

#include "context.h"
#include "sheet.h"

namespace bake {

Sprites ReadSprites(Context& context);
void BakePictures(Context& context, const Sprites& sprites);
/// Every board sprite that a level's tileset names, cut to one cell, as `<name>.png` in the folder.
void BakeLevelPictures(Context& context, const Sprites& sprites, const fs::path& folder);
void BakeSounds(Context& context, const fs::path& soundFont);
void BakeTexts(Context& context);
void BakeConfiguration(Context& context, const fs::path& folder);
void CopyResources(Context& context);

}  // namespace bake
