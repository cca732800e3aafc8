// What the player sees before each level: its targets, the start boosters and two video offers.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

class LevelStartDialog : public framework::SingleUiBehaviour<LevelStartDialog> {
public:
    // For the player's current level.
    static void Show();
};

}  // namespace match3
