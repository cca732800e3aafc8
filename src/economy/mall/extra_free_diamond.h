// The free-diamond panel: the video button, and two signposts to the mall.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace economy {

class ExtraFreeDiamond : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<ExtraFreeDiamond>& type);
    static void Show();

private:
    void OnOfferClick(int mallPage);
};

}  // namespace economy
