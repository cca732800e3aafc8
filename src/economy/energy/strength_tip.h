// Asks whether to fill the energy bar for diamonds.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace economy {

class StrengthTip : public framework::SingleUiBehaviour<StrengthTip> {
public:
    static void Describe(engine::Type<StrengthTip>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

    void OnBtnSureClick();
    void OnBtnCancelClick();

private:
    engine::Ref<engine::Text> tip, costText;
};

}  // namespace economy
