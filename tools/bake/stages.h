// The stages of the bake; docs/bake.md says what each reads and writes.
#pragma once

#include "context.h"

namespace bake {

void BakePictures(Context& context);
void BakeSounds(Context& context, const fs::path& soundFont);
void BakeTexts(Context& context);
void BakeConfiguration(Context& context, const fs::path& folder);
void CopyResources(Context& context);

}  // namespace bake
