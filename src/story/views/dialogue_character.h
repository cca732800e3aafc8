// The place of the speaker on one side of a conversation.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace story {

class DialogueAction;

// How far, in world units, pictures and bubbles travel to leave by that side.
constexpr float OffStage(bool leftSide) {
    return leftSide ? -8.0f : 8.0f;
}

class DialogueCharacter : public engine::Component {
public:
    // Shows the step's speaker and expression. True when it is somebody new.
    bool SetCharacter(const DialogueAction& step);
    // Whoever is talking stands larger, and in front.
    void Scale(bool toBig);

private:
    static constexpr int Nobody = -1;

    void SetExpression(const DialogueAction& step, float delay);
    void Act(int expression);

    int characterId = Nobody;
    engine::Ref<engine::Object> figure;
    engine::Ref<engine::Image> character;
};

}  // namespace story
