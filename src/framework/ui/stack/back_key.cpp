/*
 * Watches for Escape and hands it to the open group of the story stack, else to that of the tips,
 * else to the menu's. Within the group, the active handlers are asked in turn until one takes the
 * press.
 */
#include "framework/ui/stack/back_key.h"

#include "engine/input/input.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {
namespace {

UIGroup TopOf(const UIStack* stack) {
    // A missing stack gives the default group, which counts as closed.
    return stack ? stack->CurrentGroup() : UIGroup();
}

}  // namespace

void BackKey::OnUpdate() {
    if (Input::WentDown(Key::Escape) && !Input::TextArea()) Press();
}

void BackKey::Press() {
    const UIGroup story = TopOf(ModPlot::Ins());
    story.IsOpen() ? PressIn(story) : PressUnderStory();
}

void BackKey::PressUnderStory() {
    const UIGroup popUp = TopOf(ModTip::Ins());
    PressIn(popUp.IsOpen() ? popUp : TopOf(ModMenu::Ins()));
}

void BackKey::PressIn(const UIGroup& group) {
    const auto objects = group.Objects();
    // Objects are listed bottom first, so going backwards asks the front one first.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (!*object) continue;
        for (Component* component : (*object)->GetAllInChildren<Component>()) {
            auto* handler = dynamic_cast<BackKeyHandler*>(component);
            if (handler && component->IsActiveAndEnabled() && handler->OnBackKey()) return;
        }
    }
}

}  // namespace framework
