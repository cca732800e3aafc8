// The state of the game as one JSON object.
#pragma once

#include "framework/json/json.h"

namespace playtest {

framework::JObject Look();

}  // namespace playtest
