// The three screen stacks of the scene "Menu", back to front: `ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/X"}, id)`.
#pragma once

#include "framework/common/singleton.h"
#include "framework/ui/stack/ui_stack.h"

namespace framework {

template <class T>
using UIMod = Singleton<T, UIStack>;

// Pages and dialogs.
class ModMenu : public UIMod<ModMenu> {
    void OnDestroy() override;
};

// Story views and guides.
class ModPlot : public UIMod<ModPlot> {};

// Tips and reward pop-ups.
class ModTip : public UIMod<ModTip> {};

}  // namespace framework
