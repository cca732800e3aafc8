// A house, which is no more than its rooms.
#pragma once

#include "home/houses/room_info.h"

namespace home {

class HouseInfo {
public:
    explicit HouseInfo(int houseId) : HouseId(houseId) {}

    void LoadRoom(RoomInfo& room) { rooms.push_back(&room); }
    const std::vector<RoomInfo*>& Rooms() const { return rooms; }

    std::string Name() const;
    // An open room that the player is not in; null when there is none.
    RoomInfo* RandomRoom() const;

    const int HouseId;

private:
    std::vector<RoomInfo*> rooms;
};

}  // namespace home
