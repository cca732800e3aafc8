// Escape is the back key. A press goes to one handler in the topmost group, so a story or a guide shuts it out.
#pragma once

#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

class UIGroup;

// For a component anywhere in a screen.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    // False leaves the press to the group's other handlers.
    virtual bool OnBackKey() = 0;
};

// One of these in the scene listens for the key.
class BackKey : public Component {
public:
    static void Press();
    // For a group of the story stack that does not want the key.
    static void PressUnderStory();
    static void PressIn(const UIGroup& group);

private:
    void OnUpdate() override;
};

}  // namespace framework
