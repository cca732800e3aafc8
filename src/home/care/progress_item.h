// The experience bar.
#pragma once

#include "engine/scene/object.h"
#include "home/uses_game.h"

namespace engine {
class Text;
}

namespace home {

class ProgressItem : public Component {
public:
    static void Describe(Type<ProgressItem>& type);

    void SetProgress(float ratio, float duration);

private:
    // The bar's width at nothing, which leaves room for its round ends.
    float minOffset = 0;
    Ref<Object> bar;
    Ref<Text> percentText;
};

}  // namespace home
