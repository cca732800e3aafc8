/*
 * Keeps the state of a movable decoration: whether it is owned and on offer, which room it is in
 * and where it lies. Using or clearing it updates this record first and then the shown room, if
 * there is one. Since `inRoom` holds a single id, putting the decoration in one room takes it out
 * of any other; 0 means that it is in none.
 */
#include "home/decorations/free_decorate.h"

#include "framework/resources/atlas.h"
#include "home/houses/house_service.h"
#include "home/room/room_manager.h"

namespace home {
namespace {

// The golden mouse cannot be bought: it comes with the last day of the login event.
constexpr int LoginPrizeId = 206;

}  // namespace

FreeDecorate::FreeDecorate(const JToken& row)
    : BaseDecorate(row["Cost"].AsInt()),
      kind(row["DecorateType"].AsEnum<home::DecorateType>()),
      id(row["DecorateId"].AsInt()),
      byAd(row["ByAd"].OptInt() == 1) {
    const JObject saved = Utils::GetJson(SlotKey()).OptObject();
    inRoom = saved["InRoom"].OptInt();
    owned = saved["IsOwn"].OptBool();
    // Without a saved value everything is on offer except the login prize; UnlockByGift changes
    // that, and from then on the saved value decides.
    unlocked = saved[UnlockedKey].OptBool(id != LoginPrizeId);
    position = {saved["X"].OptFloat(), saved["Y"].OptFloat()};
}

void FreeDecorate::SaveInfo() const {
    Utils::SaveJson(
        SlotKey(),
        JObject{{"InRoom", inRoom}, {"IsOwn", owned}, {UnlockedKey, unlocked}, {"X", position.x}, {"Y", position.y}});
}

std::string FreeDecorate::SlotKey() const {
    return fmt::format("FreeDecorate_{}", id);
}

Sprite FreeDecorate::Icon() const {
    return Atlas("DecorateIcon/FreeDecorate").GetSprite(std::to_string(id));
}

void FreeDecorate::UseDecorate() {
    inRoom = Services::House->CurrentRoom().RoomId;
    if (RoomControl* room = RoomManager::ShownRoom()) room->AddFreeDecorate(*this, true);
}

void FreeDecorate::ClearDecorate() {
    // The position is kept, so the decoration still has its old place when it is used again.
    // ClearDecorateAndPosition forgets that too.
    inRoom = 0;
    if (RoomControl* room = RoomManager::ShownRoom()) room->RemoveFreeDecorate(id);
}

void FreeDecorate::ClearDecorateAndPosition() {
    position = Nowhere;
    ClearDecorate();
}

}  // namespace home
