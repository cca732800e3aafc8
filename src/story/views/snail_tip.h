// A few words that float up beside something in the room.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

namespace story {

class SnailTip : public engine::Component {
public:
    static void Describe(engine::Type<SnailTip>& type);
    static void Show(std::string text, engine::Vec2 worldPosition);
    static void Hide();

private:
    void Float(std::string text, engine::Vec2 from);

    static inline engine::Ref<SnailTip> instance;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::AlphaGroup> fader;
    engine::Tween flight;
};

}  // namespace story
