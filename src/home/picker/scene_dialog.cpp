/*
 * Builds the lane of houses once when the dialog shows, and rebuilds the room cards each time a
 * house is chosen. OnHouseClick is the one path for choosing: OnUIShow calls it for the current
 * house, and the house items call it when clicked. It marks the house, scrolls the lane, lists the
 * rooms and sends the car after it. SceneTopSlider separately shifts two background layers as the
 * lane scrolls.
 */
#include "home/picker/scene_dialog.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/timer.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/houses/house_service.h"
#include "home/picker/house_item.h"
#include "home/picker/room_item.h"
#include "story/guide/guides.h"

namespace home {

using story::Guides;
using story::GuideType;

namespace {

// The car stops this far short of a house's middle.
constexpr float ParkingGap = 50;
constexpr float FarDrift = 0.1f, NearDrift = 0.15f;

}  // namespace

void SceneDialog::Describe(Type<SceneDialog>& type) {
    type.Field("houseParent", &SceneDialog::houseParent);
    type.Field("houseTemplate", &SceneDialog::houseTemplate);
    type.Field("roomParent", &SceneDialog::roomParent);
    type.Field("roomTemplate", &SceneDialog::roomTemplate);
    type.Field("car", &SceneDialog::car);
    type.Field("emptyHouse", &SceneDialog::emptyHouse);
    type.Field("houseScroll", &SceneDialog::houseScroll);
    type.Field("roomScroll", &SceneDialog::roomScroll);
}

void SceneDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/SceneDialog"});
}

void SceneDialog::OnUIShow(UIArgs) {
    HouseItem* current = nullptr;
    for (const HouseInfo& house : Services::House->HouseList()) {
        HouseItem* const item = Clone(houseTemplate, houseParent);
        item->SetHouse(house, [this](HouseItem& clicked) { OnHouseClick(clicked); });
        houseItems.emplace_back(item);
        // The comparison is by address, so it relies on HouseList and CurrentHouse giving the same
        // objects. If none matches, no house is chosen and no rooms are listed.
        if (&house == &Services::House->CurrentHouse()) current = item;
    }
    houseTemplate->GetObject()->SetActive(false);
    // The clones were added to the lane after these two, so both move to the end again: the empty
    // plot behind the last house, and the car after that.
    emptyHouse->SetAsLastSibling();
    car->SetAsLastSibling();
    if (current) OnHouseClick(*current);
    Guides::CheckGuide(GuideType::UnlockRoom, 2);
    Guides::CheckGuide(GuideType::RoomGuide, 2);
}

void SceneDialog::OnUIResume(bool) {
    if (!Services::House->RoomGuide) Guides::CheckGuide(GuideType::RoomGuide, 3);
}

void SceneDialog::OnHouseClick(HouseItem& select) {
    for (HouseItem* item : houseItems) item->SetSelect(item == &select);
    ScrollToHouse(select);
    ListRooms(select.HouseId());
    // Only by then has the layout placed the houses.
    Timer::EndOfFrame(Bind(&select, [this, &select] { DriveTo(select); }));
}

void SceneDialog::ScrollToHouse(const HouseItem& house) {
    const auto index = std::ranges::find(houseItems, &house, &Ref<HouseItem>::Get) - houseItems.begin();
    // At least 1, since a single house would otherwise divide by zero. Four houses scroll to 0,
    // 1/3, 2/3 and 1.
    const auto lastIndex = std::max<std::ptrdiff_t>(1, std::ssize(houseItems) - 1);
    // A scroll still under way from an earlier click would pull against the new one.
    tween::KillAll(houseScroll);
    tween::Value(houseScroll, houseScroll->NormalizedPosition(),
                 static_cast<float>(index) / static_cast<float>(lastIndex), 0.3f,
                 [scroll = houseScroll](float position) { scroll->SetNormalizedPosition(position); });
}

void SceneDialog::ListRooms(int houseId) {
    // The old cards go at once, so they do not share the parent with the new ones. The list is
    // emptied by the same step and its size can number the new cards from 0.
    for (RoomItem* item : std::exchange(roomItems, {})) item->GetObject()->DestroyNow();
    // The previous call left the template inactive, and it has to be active while it is cloned.
    roomTemplate->GetObject()->SetActive(true);
    for (RoomInfo* room : Services::House->GetRooms(houseId)) {
        RoomItem* const item = Clone(roomTemplate, roomParent);
        item->SetRoom(*room, static_cast<int>(roomItems.size()));
        roomItems.emplace_back(item);
    }
    roomTemplate->GetObject()->SetActive(false);
    roomScroll->SetOffset(0);
}

void SceneDialog::DriveTo(const HouseItem& house) {
    tween::KillAll(car);
    const float houseX = house.GetObject()->LocalPosition().x;
    // The car parks on the side it comes from. From 100 to a house at 400 it faces right and stops
    // at 350; from 350 to a house at 100 it faces left and stops at 150. Choosing the same house
    // again leaves it where it is.
    const float facing = houseX >= car->LocalPosition().x ? 1 : -1;
    SetLocalScaleX(car, facing);
    tween::LocalMoveX(car, houseX - facing * ParkingGap, 1).SetEase(Ease::OutCubic);
}

void SceneTopSlider::Describe(Type<SceneTopSlider>& type) {
    type.Field("content", &SceneTopSlider::content);
    type.Field("vision", &SceneTopSlider::vision);
    type.Field("near", &SceneTopSlider::near);
    type.Handler("OnScrollChange", &SceneTopSlider::OnScrollChange);
}

void SceneTopSlider::OnScrollChange(float position) {
    // The offsets are worked out from the whole distance, not added up, so no error builds up.
    // Halfway along a content 2000 wide, the layers stand at -100 and -150.
    const float travelled = position * content->SizeDelta().x;
    SetLocalPositionX(vision, -FarDrift * travelled);
    SetLocalPositionX(near, -NearDrift * travelled);
}

}  // namespace home
