// Pays the reward for a room whose furniture is all owned.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/houses/room_info.h"

namespace engine {
class Text;
}

namespace economy {
class ItemIcon;
}

namespace home {

class DecorateReward : public UIBehaviour {
public:
    static void Describe(Type<DecorateReward>& type);

    static void Show(RoomInfo& room);

private:
    void OnUIShowArgs(RoomInfo* room);

    Ref<Text> strengthTimeText;
    // A room pays no more items than there are icons.
    std::vector<Ref<economy::ItemIcon>> icons;
};

}  // namespace home
