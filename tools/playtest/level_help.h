// Does as a level's tutorial says, by pointer.
#pragma once

#include "playtest/session.h"

namespace playtest {

// Carries out the step that is showing on the top screen. False when there is none, or it asks for nothing.
bool FollowLevelHelp(Session& session);

}  // namespace playtest
