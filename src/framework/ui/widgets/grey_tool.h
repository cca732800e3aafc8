// Takes the colour out of what is locked, taken or out of reach.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/button.h"
#include "framework/common/uses_engine.h"

namespace framework {

class GreyTool {
public:
    static bool IsGrey(const Drawable* graphic) { return graphic->grey; }
    static void SetGreyMaterial(Drawable* graphic, bool grey) { graphic->grey = grey; }
    // Everything that is drawn on and under the object.
    static void SetChildGrey(const Object* object, bool grey);
    // A button that is not enabled takes no clicks, and its pictures are grey.
    static void SetBtnDisableGrey(Button* button, bool enable);
};

}  // namespace framework
