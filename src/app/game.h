// Puts the game together on a running engine.
#pragma once

#include "desktop/host_setup.h"

namespace app {

// Makes every component of the game known to templates.
void RegisterTypes();

// Once for each engine. The first page opens a few frames later.
void StartGame(desktop::HostSetup host);

}  // namespace app
