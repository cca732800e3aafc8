// Owns the houses, their rooms and all decorations, and knows which room the player is in.
#pragma once

#include "client/core/service.h"
#include "client/events/client_event.h"
#include "framework/storage/stored_value.h"
#include "home/decorations/free_decorate.h"
#include "home/houses/house_info.h"

namespace home {

// The records last as long as the service and never move. Lists are in the tables' order, and an id that the tables do
// not have throws.
class HouseService : public client::IService {
public:
    static constexpr int ThisRoom = -1;
    // The one room without an achievement.
    static constexpr int GardenId = 104;
    static constexpr int LessonToyId = 101, LessonSofaId = 306;

    static inline const client::ClientEvent<> OnOnlineBoxAndAdsUnlock;
    // Any decoration was bought; gives the current house.
    static inline const client::ClientEvent<HouseInfo*> OnFixedDecorateBuy;
    static inline const client::ClientEvent<> OnDecorateBtn;
    static inline const client::ClientEvent<> OnSceneBtn;
    static inline const client::ClientEvent<> OnGuideRoom;

    void Load() override;
    void Save() override;

    // ---- Houses and rooms
    RoomInfo& CurrentRoom() { return GetRoomInfo(currentRoomId); }
    HouseInfo& CurrentHouse() { return GetHouse(CurrentRoom().HouseId); }
    // Only the record: RoomManager::ChangeRoom moves the view.
    void ChangeRoom(int roomId) { currentRoomId = roomId; }
    std::deque<HouseInfo>& HouseList() { return houses; }
    HouseInfo& GetHouse(int houseId);
    const std::vector<RoomInfo*>& GetRooms(int houseId) { return GetHouse(houseId).Rooms(); }
    RoomInfo& GetRoomInfo(int roomId);
    // The rooms that have an achievement.
    std::vector<RoomInfo*> AllRoom();

    // ---- Decorations
    // Those of that kind that are on offer.
    std::vector<BaseDecorate*> GetFreeDecorates(DecorateType kind);
    std::vector<FreeDecorate*> GetFreeDecorates(int roomId);
    FreeDecorate& GetFreeDecorate(int decorateId);
    // The two presents of the decorating lessons. With `unlock` the sofa is given, and its place left empty.
    FreeDecorate& FreeToy();
    BaseDecorate& FreeSoft(bool unlock);
    // Empty when there is none.
    Sprite GetFixedDecorateIcon(int id, int index, int roomId = ThisRoom) const;

    // ---- A room's progress gifts
    void GetReward(int index, RoomInfo& room) { room.SetGiftReward(index); }
    bool IsRoomGetReward(int index, const RoomInfo& room) const { return room.IsGiftReward(index); }

    // ---- Stored as soon as they are assigned
    // The home screen shows its online box and its offer to remove advertisements.
    bool IsFirstBedRoomUnlock() const { return firstBedRoomUnlock; }
    void SetFirstBedRoomUnlock(bool unlock);
    Stored<bool> isDecorateBtn{"isDecorateBtn", false};
    Stored<bool> isSceneBtn{"isSceneBtn", false};
    // The lesson about finished rooms is over, or may begin.
    Stored<bool> RoomGuide{"RoomGuide", false};
    Stored<bool> RoomFixed{"RoomFixed", false};

private:
    void LoadRooms();

    std::deque<HouseInfo> houses;
    std::deque<RoomInfo> rooms;
    std::deque<FreeDecorate> freeDecorates;
    int currentRoomId = 0;
    Stored<bool> firstBedRoomUnlock{UnlockedKey, false};
};

}  // namespace home
