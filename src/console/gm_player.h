// The console's page that hands out items, pass keys, pot coins and online time.
#pragma once

#include "console/gui_window.h"
#include "engine/scene/component.h"

namespace console {

class GMPlayer {
public:
    static void Describe(engine::Type<GMPlayer>& type);
    GMPlayer();

    void WinFunc();

    GUIWindow Window;
};

}  // namespace console
