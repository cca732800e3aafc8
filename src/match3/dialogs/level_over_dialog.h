// The notice that every level has been won.
#pragma once

#include "framework/ui/stack/ui_mod.h"

namespace match3 {

struct LevelOverDialog {
    static void Show() { framework::ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/LevelOverDialog"}); }
};

}  // namespace match3
