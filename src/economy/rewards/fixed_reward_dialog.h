// The content of an opened gift box. Nothing is credited until the player takes it: once, or twice after a video.
#pragma once

#include <vector>

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace economy {

class ItemIcon;

class FixedRewardDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<FixedRewardDialog>& type);

    static void Show(engine::Action action, std::vector<Item> items);

    void Back() { Take(1); }
    void OnClickAd();

private:
    void OnUIShowArgs(engine::Action onTaken, std::vector<Item> content);
    void Take(int times);

    engine::Ref<engine::Object> gridParent;
    engine::Ref<ItemIcon> pattern;
    std::vector<Item> items;
    engine::Action action;
    bool isTaken = false;
};

}  // namespace economy
