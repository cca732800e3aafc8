// Says what the armed booster does. It takes no pointer, since the next tap is meant for the board.
#pragma once

#include "engine/text/text.h"
#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

using namespace framework;

class PropHint : public UIBehaviour, public BackKeyHandler {
public:
    static void Describe(Type<PropHint>& type);

private:
    void OnUIShowArgs(const std::string& description);
    bool OnBackKey() override;

    Ref<Text> text;
};

}  // namespace match3
