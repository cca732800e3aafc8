// The care screen's help panel.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/uses_game.h"

namespace home {

class TrainExplain : public UIBehaviour {
public:
    static void Describe(Type<TrainExplain>& type);

    static void Show();

private:
    void OnUIShow(UIArgs args) override;

    std::vector<Ref<Object>> tips;
};

}  // namespace home
