// Explains in a few pictures where stars come from and what they are for.
#pragma once

#include <vector>

#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

class MovePointTip : public framework::SingleUiBehaviour<MovePointTip> {
public:
    static void Describe(engine::Type<MovePointTip>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

private:
    std::vector<engine::Ref<engine::Object>> tips;
};

}  // namespace match3
