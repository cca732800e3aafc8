// The fanfare for a won level. A tap leads on to the reward.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

class CelebrateDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<CelebrateDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

private:
    void OnClick();

    engine::Ref<engine::Object> catObj;
};

}  // namespace match3
