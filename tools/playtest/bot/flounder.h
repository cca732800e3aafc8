// Loses a level, for playtests of what follows a loss.
#pragma once

#include "playtest/session.h"

namespace playtest {

// Makes the bot's worst swap, by pointer, until the moves run out. It does not follow tutorials.
void Flounder(Session& session);

}  // namespace playtest
