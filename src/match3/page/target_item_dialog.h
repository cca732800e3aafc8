// The banner that announces a level's targets, sends them up to the page and then starts play.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "match3/page/ui_target.h"

namespace match3 {

class TargetItemDialog : public UIBehaviour {
public:
    static void Describe(Type<TargetItemDialog>& type);
    static void Show(std::vector<LevelTarget> levelTargets);

private:
    void OnUIShowArgs(const std::vector<LevelTarget>& levelTargets);
    Routine Announce(int targetCount);

    Ref<UITarget> uiTarget;
};

}  // namespace match3
