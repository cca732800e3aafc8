// A conversation: a speaker on each side, and their lines piling up above them. It stays open from one line to the
// next.
#pragma once

#include <vector>

#include "framework/ui/stack/ui_behaviour.h"

namespace story {

class ChatBox;
class DialogueAction;
class DialogueCharacter;

class DialoguePlot : public framework::SingleUiBehaviour<DialoguePlot> {
public:
    static constexpr float SwitchDuration = 0.3f;

    static void Describe(engine::Type<DialoguePlot>& type);
    static void Show(const DialogueAction& step, engine::Action next, engine::Action skip);
    static void CloseIfCan();

    void OnUIClose() override;
    void OnTap();
    void OnSkipClick();

private:
    void OnUIShowArgs(const DialogueAction* step, engine::Action next, engine::Action skip);
    void OnAddDialogue(const DialogueAction& step, engine::Action next, engine::Action skip);
    void AddChatBox(const DialogueAction& step);

    engine::Ref<ChatBox> leftChat, rightChat;
    engine::Ref<engine::Object> chatParent;
    engine::Ref<DialogueCharacter> leftCharacter, rightCharacter, curCharacter;
    // Oldest first.
    std::vector<engine::Ref<ChatBox>> allChat;
    engine::Action nextAction, skipAction;
    // A box is on its way; taps are ignored.
    bool inSwitchTw = false;
};

}  // namespace story
