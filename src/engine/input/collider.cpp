/*
 * Keeps a list of the enabled colliders, which OnEnable and OnDisable maintain, and answers a
 * point query by walking through all of it. The list holds plain pointers, so a collider has to
 * leave it before it is destroyed.
 */
#include "engine/input/collider.h"

#include "engine/assets/type.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

struct EnabledColliders : std::vector<Collider*> {};

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("size", &Collider::size);
}

void Collider::OnEnable() {
    PerRun<EnabledColliders>().push_back(this);
}

void Collider::OnDisable() {
    std::erase(PerRun<EnabledColliders>(), this);
}

Collider* Collider::At(Vec2 world) {
    Collider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Collider* collider : PerRun<EnabledColliders>()) {
        const Matrix toWorld = collider->GetObject()->WorldMatrix();
        const float distance = glm::distance(toWorld.origin, world);
        // A distance counts only once the box contains the point, so a near collider that misses
        // it cannot hide a farther one that holds it. On a tie the one enabled first wins; with no
        // hit the result is null.
        if (distance < nearestDistance && toWorld.Bounds(Rect::Around({}, collider->size)).Contains(world)) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace engine
