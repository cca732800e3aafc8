// Translates between SDL's input and the engine's.
#pragma once

#include <optional>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

void ForwardInput(const SDL_Event& event, SDL_Window* window, IVec2 pixelSize);
// Switches the input method on beside an area of the screen, or off.
void PlaceTextInput(const std::optional<Rect>& area, SDL_Window* window, IVec2 pixelSize);

}  // namespace engine
