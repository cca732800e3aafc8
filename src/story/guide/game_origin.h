// Gran's letter, with which the game begins: first the envelope, then the page.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class AlphaGroup;
}

namespace story {

class GameOrigin : public engine::Component {
public:
    static void Describe(engine::Type<GameOrigin>& type);

    void OnLetterClick();
    void OnLetterOpenClick();

private:
    engine::Routine FadeAndClose(engine::AlphaGroup* what, float seconds);

    engine::Ref<engine::AlphaGroup> letter;
    bool isLeaving = false;
};

}  // namespace story
