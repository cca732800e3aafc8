// The home is written in the terms of the layers below it.
#pragma once

#include "client/core/services.h"
#include "framework/common/uses_engine.h"

namespace home {

using namespace framework;
using client::Services;

// Every record of the home keeps its unlocked flag under this one key; saved games depend on the name.
inline constexpr const char* UnlockedKey = "IsFirstBedRoomUnlock";

}  // namespace home
