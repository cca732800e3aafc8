// Starts and stops the throbbing with which a button asks to be pressed.
#pragma once

#include "engine/scene/object.h"
#include "framework/ui/tweens/ui_tweener.h"

namespace framework {

inline void SetAttention(UITweener* tweener, bool on) {
    tweener->SetEnabled(on);
    tweener->GetObject()->SetLocalScale(1);
}

}  // namespace framework
