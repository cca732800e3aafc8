// The saving pot beside the board. It glows and rattles while it can be emptied.
#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace economy {

class SavingPotBtn : public engine::Component {
public:
    static void Describe(engine::Type<SavingPotBtn>& type);

private:
    void OnCreate() override;
    void OnStateChange(bool collectable);

    engine::Ref<engine::Object> lightObj;
    engine::Ref<engine::Animator> animator;
};

}  // namespace economy
