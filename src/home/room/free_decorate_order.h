// The movable layer of a room. It draws what stands lower on the screen in front, and sorts only while something moves.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "home/uses_game.h"

namespace home {

class FreeDecorateOrder : public Component {
public:
    // Of the frontmost object; the others count down from it. All the furniture lies far below.
    static constexpr int FrontOrder = 48;

    void SetTransformOrder();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPosChanged(Component* sender, bool moving);

    std::vector<Ref<Component>> changing;
    float sinceSort = 0;
};

}  // namespace home
