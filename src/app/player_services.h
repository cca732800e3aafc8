// The list of the player services.
#pragma once

namespace app {

// Creates and loads each in turn; one may use those before it.
void AddPlayerServices();

}  // namespace app
