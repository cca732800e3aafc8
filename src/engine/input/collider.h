// A box about an object's origin that point queries find. It is no widget: it blocks nothing.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    // Of the enabled colliders over a point in the world, the one whose centre is nearest.
    static Collider* At(Vec2 world);

    Vec2 size{1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
