// The framework is written in the engine's terms, and so is the game above it: `using namespace framework` inside a
// game folder's namespace brings in both.
#pragma once

namespace engine {}

namespace framework {
using namespace engine;
}
