// The first time that the moves run out: what is still missing, and five more moves for a video.
#pragma once

#include <vector>

#include "framework/ui/stack/ui_behaviour.h"

namespace economy {
class ItemIcon;
}
namespace engine {
class Text;
}

namespace match3 {

class UITarget;

class RevivalDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<RevivalDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

private:
    void OnBtnRevivalClick();
    void OnExtraClick();
    void OnBtnGiveUpClick();

    engine::Ref<UITarget> uiTarget;
    // The pack of boosters for diamonds.
    engine::Ref<engine::Object> extraObj;
    std::vector<engine::Ref<economy::ItemIcon>> extraItems;
    engine::Ref<engine::Text> extraCostText;
};

}  // namespace match3
