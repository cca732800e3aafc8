// The icon that lights up once enough time has been spent in the game, and then leads to the lucky draw.
#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace activities {

class OnlineBox : public engine::Component {
public:
    static void Describe(engine::Type<OnlineBox>& type);

private:
    void OnCreate() override;
    void Refresh();
    void OnClick();

    engine::Ref<engine::Object> lightObj, label;
    engine::Ref<engine::Animator> animator;
};

}  // namespace activities
