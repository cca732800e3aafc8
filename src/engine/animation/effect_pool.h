// One-shot effects that end by themselves, and whose objects are used again.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;
class Particles;

class EffectPool {
public:
    static constexpr std::size_t MostOfOneKind = 96;

    // Shows the template at a place in the world, on the Effect layer unless its root has a Canvas. Null when too
    // many of it are showing already, or (with an error) when there is no such template. Do not keep the object.
    static Object* Spawn(std::string_view templatePath, Vec2 position = {});
    // Spawns nothing for the rest of this run. Effects are half the cost of a board that nobody watches.
    static void TurnOff();
};

// Hides its object once the emitters and animators in it have ended. The pool adds one where the template has none.
class PooledEffect : public Component {
public:
    static void Describe(Type<PooledEffect>& type);

    // When set, it ends after exactly this many seconds instead.
    std::optional<float> lifetime;

protected:
    void OnCreate() override;
    void OnEnable() override { age = 0; }
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    bool IsPlaying() const;

    std::vector<Ref<Particles>> emitters;
    std::vector<Ref<Animator>> animators;
    Vec2 restScale{1, 1};
    float restAngle = 0, age = 0;
};

}  // namespace engine
