// Finds the real controls that guides point at, so that no guide holds a position of its own.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace story {

// The screen made from that template; null unless it is in the menu stack's topmost group.
engine::Object* ScreenOnTop(std::string_view templatePath);

// A showing object of that screen, or null. `names` are alternatives, best first, with spaces between them, and
// "Row/Buy" is a "Buy" somewhere under a "Row". Of several matches it takes the uppermost.
engine::Object* FindControl(std::string_view screen, std::string_view names);

}  // namespace story
