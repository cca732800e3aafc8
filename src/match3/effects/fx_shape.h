// Sizes an emitter inside a screen by the height of its parent's rectangle.
#pragma once

#include "engine/animation/particles.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace match3 {

using namespace framework;

class FxShape : public Component {
    // The height that gives a radius of one world unit.
    static constexpr float HeightPerUnit = 333.33f;

    void OnCreate() override {
        const Object* const object = GetObject();
        object->Get<Particles>()->radius = object->Parent()->Size().y / HeightPerUnit * DesignPixelsPerUnit;
    }
};

}  // namespace match3
