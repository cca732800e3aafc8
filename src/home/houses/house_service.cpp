/*
 * Builds the houses, rooms and decorations from the tables, looks them up by id and saves their
 * state. Load creates the rooms first, then hangs the furniture slots on them, and finally settles
 * the current room. Houses and callers hold plain pointers and references to the records, which is
 * why these sit in deques that only grow at the back during loading. Lookups by id go through
 * Require, so they never return null.
 */
#include "home/houses/house_service.h"

#include "client/core/defines.h"
#include "framework/resources/atlas.h"
#include "home/record_list.h"

namespace home {
namespace {

// Counted from 0, as an index into the slot's Items.
constexpr int LessonSofaVariant = 2;

template <class Record>
Record& Require(Record* record, std::string_view what, int id) {
    if (!record) throw std::out_of_range(fmt::format("There is no {} {}", what, id));
    return *record;
}

}  // namespace

void HouseService::Load() {
    LoadRooms();
    // The rooms must be loaded by now: a slot whose RoomId is not among them throws.
    for (const JToken& row : Utils::GetLocalJson("FixedDecorate")) GetRoomInfo(row["RoomId"].AsInt()).LoadDecorate(row);
    for (const JToken& row : Utils::GetLocalJson("FreeDecorate")) freeDecorates.emplace_back(row);

    currentRoomId = EncryptedPrefs::GetInt(client::Defines::CurrentRoomId);
    // Zero means that no room has been saved, and the table rules keep it from being a real id.
    // The first row of RoomData is then opened and becomes the current room.
    if (currentRoomId == 0) {
        rooms.at(0).Unlock();
        currentRoomId = rooms.at(0).RoomId;
    }
}

void HouseService::LoadRooms() {
    for (const JToken& row : Utils::GetLocalJson("RoomData")) {
        const int id = row["RoomId"].AsInt();
        if (FindRecord(rooms, &RoomInfo::RoomId, id))
            throw ContentError(fmt::format("RoomData names room {} twice", id));
        RoomInfo& room = rooms.emplace_back(row);
        // A house has no table of its own and comes into being with its first room. Rows with the
        // houses 1, 1 and 2 give two houses, the first with two rooms.
        if (!FindRecord(houses, &HouseInfo::HouseId, room.HouseId)) houses.emplace_back(room.HouseId);
        GetHouse(room.HouseId).LoadRoom(room);
    }
}

void HouseService::Save() {
    EncryptedPrefs::SetInt(client::Defines::CurrentRoomId, currentRoomId);
    for (RoomInfo& room : rooms) room.SaveInfo();
    for (const FreeDecorate& decorate : freeDecorates) decorate.SaveInfo();
}

HouseInfo& HouseService::GetHouse(int houseId) {
    return Require(FindRecord(houses, &HouseInfo::HouseId, houseId), "house", houseId);
}

RoomInfo& HouseService::GetRoomInfo(int roomId) {
    return Require(FindRecord(rooms, &RoomInfo::RoomId, roomId), "room", roomId);
}

std::vector<RoomInfo*> HouseService::AllRoom() {
    return RecordsWhere(rooms, [](const RoomInfo& room) { return room.RoomId != GardenId; });
}

std::vector<BaseDecorate*> HouseService::GetFreeDecorates(DecorateType kind) {
    const auto offered = RecordsWhere(freeDecorates, [&](const FreeDecorate& decorate) {
        return decorate.IsUnlock() && decorate.DecorateType() == kind;
    });
    // A vector of derived pointers does not convert to one of base pointers, so the elements are
    // converted one by one.
    return {offered.begin(), offered.end()};
}

std::vector<FreeDecorate*> HouseService::GetFreeDecorates(int roomId) {
    // Room 0 would match every decoration that is in no room.
    return RecordsWhere(freeDecorates, [&](const FreeDecorate& decorate) { return decorate.InRoom() == roomId; });
}

FreeDecorate& HouseService::GetFreeDecorate(int decorateId) {
    return Require(FindRecord(freeDecorates, &FreeDecorate::DecorateId, decorateId), "decoration", decorateId);
}

FreeDecorate& HouseService::FreeToy() {
    return GetFreeDecorate(LessonToyId);
}

BaseDecorate& HouseService::FreeSoft(bool unlock) {
    FixedDecorate& slot = CurrentRoom().GetDecorate(LessonSofaId);
    if (unlock) {
        // Gives the variant without putting it to use; the next call then clears the place in both
        // the record and the room, so that the player can place the sofa in the lesson.
        slot.Unlock(LessonSofaVariant, false);
        slot.ChangeUsing(FixedDecorate::NoVariant, false);
    }
    return slot.Items.at(LessonSofaVariant);
}

Sprite HouseService::GetFixedDecorateIcon(int id, int index, int roomId) const {
    // Each room has its own atlas: slot 306, variant 2 in room 3 is the sprite "306_2" of
    // "DecorateIcon/3".
    const Atlas icons(fmt::format("DecorateIcon/{}", roomId == ThisRoom ? currentRoomId : roomId));
    return icons.GetSprite(fmt::format("{}_{}", id, index));
}

void HouseService::SetFirstBedRoomUnlock(bool unlock) {
    // Stored before the event, so that listeners asking IsFirstBedRoomUnlock get the new value.
    firstBedRoomUnlock = unlock;
    OnOnlineBoxAndAdsUnlock.Trigger();
}

}  // namespace home
