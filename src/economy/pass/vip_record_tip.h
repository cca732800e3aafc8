// The offer of the premium pass, with which a season's advanced rewards need no video.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace economy {

class VipRecordTip : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<VipRecordTip>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnBtnSureClick();

private:
    engine::Ref<engine::Text> price;
};

}  // namespace economy
