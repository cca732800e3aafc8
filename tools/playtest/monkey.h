// A player who has no idea what they are doing, and does it fast.
#pragma once

#include "playtest/session.h"

namespace playtest {

// Makes that many random taps, drags, keys, pauses and waits. If they quit the game, it is started again.
void Fidget(Session& session, int count);

// Fidgets, and then throws Failure unless there is still a way back to an idle home screen.
void Monkey(Session& session, int count);

}  // namespace playtest
