// The arrow that fills beside the finger while a piece of furniture is held.
#pragma once

#include "engine/scene/object.h"
#include "home/uses_game.h"

namespace engine {
class Image;
}

namespace home {

class PressArrow : public Component {
public:
    static void Describe(Type<PressArrow>& type);

    // Shows it near a point in the world, on the side where there is room.
    void SetPosition(Vec2 press);
    void SetProgress(float progress);
    void HideArrow();

private:
    Ref<Image> progressImg;
};

}  // namespace home
