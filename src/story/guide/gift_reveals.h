// The presents with which three of the guides begin. Each routine ends by destroying its object.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace story {

// A decoration jumps out of a box and into the home screen's decorate button.
class ObtainToy : public engine::Component {
public:
    static void Describe(engine::Type<ObtainToy>& type);

    engine::Routine StartTween(engine::Sprite icon);

private:
    engine::Ref<engine::Object> box;
    engine::Ref<engine::Image> toy;
};

// A helping of cat food flies to the care screen's food button.
class ObtainCatFood : public engine::Component {
public:
    static void Describe(engine::Type<ObtainCatFood>& type);

    engine::Routine StartTween();

private:
    engine::Ref<engine::Object> catFood;
    // See FindControl.
    std::string screen, target;
};

}  // namespace story
