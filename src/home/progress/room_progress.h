// The bar that shows how much of a room's furniture the player owns, and hands out the gifts along it. It is a screen
// of its own after a story step, and a part of the decoration dialog.
#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_behaviour.h"
#include "home/houses/room_info.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace economy {
class ItemIcon;
}

namespace home {

// A gift on the bar.
class ProgressGift : public Component {
public:
    static void Describe(Type<ProgressGift>& type);

    void SetInfo(const economy::Item& item);

private:
    Ref<economy::ItemIcon> itemIcon;
};

class RoomProgress : public UIBehaviour {
public:
    static void Describe(Type<RoomProgress>& type);

    // `action` runs when the screen has closed itself.
    static void Show(RoomInfo& room, Action action);

    // Runs the bar up by the last piece of furniture, and then gives whatever is due.
    void SetPlotProgress(RoomInfo& ofRoom);

private:
    void OnUIShowArgs(RoomInfo* ofRoom, Action action);
    void OnLookBoxClick(int index);

    void Refresh(float value);
    void ShowPercent();
    void GetReward(int index);
    void Continue();

    Ref<Slider> bar;
    Ref<Text> percentText;
    std::vector<Ref<Object>> previews;
    std::vector<Ref<ProgressGift>> gifts;

    RoomInfo* room = nullptr;
    // Set only for a screen of its own.
    Action onFinished;
    Tween filling;
    bool nextLookShows = true;
};

}  // namespace home
