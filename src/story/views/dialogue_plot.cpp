/*
 * Runs a conversation in a single screen that is reused from line to line. Show opens it or feeds
 * the next line to the open one; both ways lead to OnAddDialogue, which turns to the speaker,
 * clears old bubbles if needed and schedules AddChatBox. A tap passes control back to the story,
 * which keeps the screen open; skipping closes it.
 */
#include "story/views/dialogue_plot.h"

#include "client/events/event_manager.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/home_screen/main_board.h"
#include "story/plot/plot_actions.h"
#include "story/views/chat_box.h"
#include "story/views/dialogue_character.h"

namespace story {

using namespace framework;

namespace {

// A long talk would otherwise hide the room that it is about.
constexpr size_t MostBoxes = 2;

}  // namespace

void DialoguePlot::Describe(Type<DialoguePlot>& type) {
    type.Field("leftChat", &DialoguePlot::leftChat);
    type.Field("rightChat", &DialoguePlot::rightChat);
    type.Field("chatParent", &DialoguePlot::chatParent);
    type.Field("leftCharacter", &DialoguePlot::leftCharacter);
    type.Field("rightCharacter", &DialoguePlot::rightCharacter);
    type.Handler("OnUIShowArgs", &DialoguePlot::OnUIShowArgs);
    type.Handler("OnTap", &DialoguePlot::OnTap);
    type.Handler("OnSkipClick", &DialoguePlot::OnSkipClick);
}

void DialoguePlot::Show(const DialogueAction& step, Action next, Action skip) {
    client::EventEnum::OnPlotDoing.Trigger();
    if (Ins()) {
        Ins()->OnAddDialogue(step, std::move(next), std::move(skip));
    } else {
        ModPlot::Ins()->Overlay({"Plot/DialoguePlot"}, &step, std::move(next), std::move(skip));
    }
}

void DialoguePlot::CloseIfCan() {
    if (Ins()) Ins()->CloseOwnGroup();
}

void DialoguePlot::OnUIShowArgs(const DialogueAction* step, Action next, Action skip) {
    OnAddDialogue(*step, std::move(next), std::move(skip));
    MainBoard::SlideControls(false);
}

void DialoguePlot::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    // Dropping both callbacks here keeps a closed conversation from continuing the story.
    nextAction = skipAction = nullptr;
    MainBoard::SlideControls(true);
}

void DialoguePlot::OnAddDialogue(const DialogueAction& step, Action next, Action skip) {
    nextAction = std::move(next);
    skipAction = std::move(skip);

    DialogueCharacter* speaker = step.IsOnLeft() ? leftCharacter : rightCharacter;
    // Two lines in a row from the same side change no sizes; on the very first line there is no
    // listener to shrink.
    if (speaker != curCharacter) {
        if (curCharacter) curCharacter->Scale(false);
        speaker->Scale(true);
        curCharacter = speaker;
    }
    const bool changed = speaker->SetCharacter(step);

    if (!allChat.empty()) allChat.back()->Settle();
    // Set before the timer starts and cleared by AddChatBox, so taps are ignored for the whole gap
    // between bubbles.
    inSwitchTw = true;
    // The first bubble waits 0.3 seconds, the time a figure takes to slide in; later ones normally
    // wait for nothing.
    float delay = allChat.empty() ? SwitchDuration : 0;
    // A new face on a side clears a full list. The old bubbles need 0.3 seconds to leave, and the
    // new one comes after 0.6. With just one bubble up, it stays.
    if (changed && allChat.size() >= 2) {
        for (const Ref<ChatBox>& box : std::exchange(allChat, {})) box->DestroyThis();
        delay = 2 * SwitchDuration;
    }
    Timer::Schedule([this, &step] { AddChatBox(step); }, delay, this);
}

void DialoguePlot::AddChatBox(const DialogueAction& step) {
    AudioManager::Ins()->PlaySfx("Audio/Talk");
    ChatBox* box = Clone(step.IsOnLeft() ? leftChat : rightChat, chatParent);
    box->GetObject()->SetActive(true);
    box->SetChatBox(step);
    allChat.emplace_back(box);
    // The third bubble pushes out the first, so no more than two remain in the list between lines.
    if (allChat.size() > MostBoxes) {
        allChat.front()->FadeAway();
        allChat.erase(allChat.begin());
    }
    inSwitchTw = false;
}

void DialoguePlot::OnTap() {
    if (inSwitchTw) return;
    if (const Action next = std::exchange(nextAction, {})) next();
}

void DialoguePlot::OnSkipClick() {
    // Closing clears skipAction through OnUIClose, so the callback is copied out beforehand.
    const Action skip = skipAction;
    CloseOwnGroup();
    if (skip) skip();
}

}  // namespace story
