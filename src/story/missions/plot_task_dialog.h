// The mission list, where stars buy the plots of the current group.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace framework {
class SimpleScroller;
}

namespace story {

class PlotTaskDialog : public framework::SingleUiBehaviour<PlotTaskDialog> {
public:
    static void Show();
};

}  // namespace story
