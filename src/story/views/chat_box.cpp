/*
 * Fills one bubble from a dialogue step and animates its arrival and departure. SetChatBox starts
 * the growth, Settle ends it early, and FadeAway or DestroyThis removes the object.
 */
#include "story/views/chat_box.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "story/plot/plot_actions.h"
#include "story/views/dialogue_character.h"
#include "story/views/dialogue_plot.h"

namespace story {

using namespace framework;

namespace {

constexpr float GrowTime = 0.5f;

}  // namespace

void ChatBox::Describe(Type<ChatBox>& type) {
    type.Field("contentText", &ChatBox::contentText);
    type.Field("nameText", &ChatBox::nameText);
    type.Field("bubble", &ChatBox::bubble);
    type.Field("nextArrow", &ChatBox::nextArrow);
    type.Field("fader", &ChatBox::fader);
    type.Field("headroom", &ChatBox::headroom);
}

void ChatBox::SetChatBox(const DialogueAction& step) {
    leftSide = step.IsOnLeft();
    nameText->SetText(step.Name());
    contentText->SetText(step.DialogueContent());
    nextArrow->SetActive(false);
    // The bubble's size follows from the texts just set, so the layout has to be rebuilt before
    // the size is read below.
    Layout::RebuildAll();

    const Vec2 fullSize{GetObject()->Size().x, bubble->Size().y + headroom};
    // Row and bubble open together: with a full height of 3, part 0.5 gives a row of 1.5 and a
    // half-scale bubble.
    const auto grow = [this, fullSize](float part) {
        GetObject()->SetSize({fullSize.x, fullSize.y * part});
        bubble->SetLocalScale(part);
    };
    grow(0);
    growth = tween::Value(this, 0, 1, GrowTime, grow).SetEase(Ease::OutCubic);
    growth.OnComplete(this, [this] { nextArrow->SetActive(true); });
}

void ChatBox::Settle() {
    growth.Complete();
    // This has to follow Complete, because the growth's completion callback switches the arrow on.
    nextArrow->SetActive(false);
}

void ChatBox::FadeAway() {
    tween::Fade(fader, 0, DialoguePlot::SwitchDuration);
    GetObject()->Destroy(DialoguePlot::SwitchDuration);
}

void ChatBox::DestroyThis() {
    tween::MoveX(bubble, bubble->Position().x + OffStage(leftSide), DialoguePlot::SwitchDuration);
    FadeAway();
}

}  // namespace story
