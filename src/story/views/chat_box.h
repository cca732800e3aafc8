// One speech bubble of a conversation. Its object is a row of the list, which opens up to make room for the bubble.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

namespace story {

class DialogueAction;

class ChatBox : public engine::Component {
public:
    static void Describe(engine::Type<ChatBox>& type);

    // Fills it and lets it grow in.
    void SetChatBox(const DialogueAction& step);
    // It is no longer the newest: ends its growing and hides its arrow.
    void Settle();
    // Both destroy it: where it stands, or after leaving by its speaker's side.
    void FadeAway();
    void DestroyThis();

private:
    engine::Ref<engine::Text> contentText, nameText;
    engine::Ref<engine::Object> bubble, nextArrow;
    engine::Ref<engine::AlphaGroup> fader;
    // Room for the name plate, above the bubble.
    float headroom = 0;
    bool leftSide = true;
    engine::Tween growth;
};

}  // namespace story
