// A gift box that opens, and then hands its items to FixedRewardDialog.
#pragma once

#include <vector>

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Animator;
}

namespace economy {

class ShowBoxDialog : public framework::SingleUiBehaviour<ShowBoxDialog> {
public:
    static void Describe(engine::Type<ShowBoxDialog>& type);

    // `action` runs once the player has taken the items.
    static void Show(std::vector<Item> items, engine::Action action);

    void Refresh();
    void OnComplete();

private:
    void OnUIShowArgs(std::vector<Item> content, engine::Action onTaken);

    engine::Ref<engine::Animator> anim;
    std::vector<Item> items;
    engine::Action action;
};

// Receives the event at the end of the box's animation.
class AnimationCallBack : public engine::Component {
public:
    static void Describe(engine::Type<AnimationCallBack>& type);

    void CallBackBoxAnim();
};

}  // namespace economy
