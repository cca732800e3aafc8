// A cat that lies about on a screen, and has a stretch soon after the screen opens.
#pragma once

#include "engine/scene/component.h"
#include "home/uses_game.h"

namespace home {

// Goes beside a Rig, which is drawn in its screen's order like any widget.
class UICatLazy : public Component {
    void OnStart() override { Start(Stretch()); }
    Routine Stretch();
    void Play(std::string_view clip);
};

}  // namespace home
