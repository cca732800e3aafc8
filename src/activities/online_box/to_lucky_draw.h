// Tells a player who taps a locked outfit where outfits are won, and leads there.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace activities {

class ToLuckyDraw : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<ToLuckyDraw>& type);
    static void Show();

private:
    void OnClick();
};

}  // namespace activities
