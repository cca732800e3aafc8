// The reward pop-up, and the usual way to grant something: the items are the player's as soon as Show returns.
#pragma once

#include <vector>

#include "economy/inventory/item.h"
#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Animator;
}

namespace economy {

class ItemIcon;

class GetItemDialog : public framework::UIBehaviour, public framework::BackKeyHandler {
public:
    static void Describe(engine::Type<GetItemDialog>& type);

    // `isDouble` doubles what is granted, but not what is shown.
    static void Show(std::vector<Item> items, bool isDouble = false, bool isAutoClose = false);

    // Closes it a second later.
    void Back();

private:
    void OnUIShowArgs(const std::vector<Item>& items, bool isDouble, bool isAutoClose);
    bool OnBackKey() override;

    engine::Ref<engine::Object> gridParent;
    engine::Ref<ItemIcon> pattern;
    engine::Ref<engine::Animator> anim;
    bool isClosing = false;
};

}  // namespace economy
