// Plays the game as a player would, by pointer alone: guides, levels, the story, and whatever pops up in between.
#pragma once

#include "playtest/session.h"

namespace playtest {

// Goes on until the home screen is idle at that level, with every mission done that the stars can buy, or wherever it
// is once `interrupt` says so. Throws Failure when it cannot get any further.
void Campaign(Session& session, int level, const std::function<bool()>& interrupt = {});

// Finishes whatever is open, in the same way, without beginning anything that a guide does not insist on.
void ReturnHome(Session& session);

}  // namespace playtest
