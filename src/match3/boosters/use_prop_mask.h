// Arms a booster, and shows which one is armed until it is used or put away.
#pragma once

#include "engine/scene/object.h"
#include "framework/ui/stack/ui_group.h"
#include "match3/boosters/booster_type.h"

namespace match3 {

using namespace framework;

class UsePropMask : public Component {
public:
    static void Describe(Type<UsePropMask>& type);

    // Replaces a booster that is armed already.
    void ShowPropMask(BoosterType boosterType, economy::ItemType itemType);
    // Does nothing when none is armed.
    void OnPropCloseClick();

private:
    struct BoosterMask {
        static void Describe(Type<BoosterMask>& type);

        match3::BoosterType BoosterType = match3::BoosterType::None;
        Ref<Object> BoosterObj;
    };

    void Arm(BoosterType boosterType);

    std::vector<BoosterMask> maskObjs;
    UIGroup hint;
};

}  // namespace match3
