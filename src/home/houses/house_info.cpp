/*
 * Names a house through its localized text and picks a random other room in it.
 */
#include "home/houses/house_info.h"

#include "engine/core/random.h"
#include "framework/text/localized_util.h"
#include "home/houses/house_service.h"

namespace home {

std::string HouseInfo::Name() const {
    return LocalizedUtil::T(fmt::format("HouseName_{}", HouseId));
}

RoomInfo* HouseInfo::RandomRoom() const {
    // A copy of the pointers, so that filtering leaves the house's own list whole.
    std::vector<RoomInfo*> others = rooms;
    std::erase_if(others, [](RoomInfo* room) { return !room->IsUnlock() || room == &Services::House->CurrentRoom(); });
    return others.empty() ? nullptr : Random::Pick(others);
}

}  // namespace home
