// Asks the player, once, for a kind word about the game.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "framework/ui/stack/ui_mod.h"

namespace client {

class EvaluationDialog : public framework::UIBehaviour {
public:
    static void Show() { framework::ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/EvaluationDialog"}); }
};

}  // namespace client
