// The lane with its houses, and under it the rooms of the house that is chosen.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/uses_game.h"

namespace engine {
class ScrollView;
}

namespace home {

class HouseItem;
class RoomItem;

class SceneDialog : public UIBehaviour {
public:
    static void Describe(Type<SceneDialog>& type);

    static void Show();

private:
    void OnUIShow(UIArgs args) override;
    void OnUIResume(bool fromCover) override;
    void OnHouseClick(HouseItem& select);
    void ScrollToHouse(const HouseItem& house);
    void ListRooms(int houseId);
    void DriveTo(const HouseItem& house);

    Ref<Object> houseParent, roomParent, car, emptyHouse;
    Ref<HouseItem> houseTemplate;
    Ref<RoomItem> roomTemplate;
    Ref<ScrollView> houseScroll, roomScroll;

    std::vector<Ref<HouseItem>> houseItems;
    std::vector<Ref<RoomItem>> roomItems;
};

// Lets the hills behind the lane pass more slowly than the houses.
class SceneTopSlider : public Component {
public:
    static void Describe(Type<SceneTopSlider>& type);

    void OnScrollChange(float position);

private:
    Ref<Object> content, vision, near;
};

}  // namespace home
