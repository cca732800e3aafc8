/*
 * Holds the tables of cats, rooms and free decorations against the ids that the code relies on and
 * against the room templates. The three checks share no state and can run in any order. Rooms are
 * compared both ways, from template to table and back, since either side can hold a slot that the
 * other lacks. The templates are looked up among the loaded assets, so the content must be loaded
 * first.
 */
#include "activities/sign_in/activity_dialog.h"
#include "check/checks.h"
#include "check/room_parts.h"
#include "check/table.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"

namespace check {

using namespace home;

namespace {

// House 101 plays track 1.
constexpr int HouseMusicOffset = 100;

void CheckCats(const std::filesystem::path& project) {
    const Table cats(project, "CatData");
    cats.HasKey("CatBuff");
    cats.HasIds("CatId", {CatService::FirstCatId, activities::ActivityDialog::CatID});
    cats.HasIds("CatBuff", {Id(CatBuff::StepCount), Id(CatBuff::ShopDiscount), Id(CatBuff::DecorateDiscount),
                            Id(CatBuff::PassportReward)});
}

// The slots of a room's template and its rows in the table are the same.
void CheckRooms(const std::filesystem::path& project) {
    const Table rooms(project, "RoomData"), slots(project, "FixedDecorate");
    rooms.ForEach([&](const Row& room) {
        const int id = room.Int("RoomId");
        // House 103 gives 103 - 100 = 3, so the sound Audio/Bg/Music_3 must exist.
        room.NamesSound("Audio/Bg/Music_{}", room.Int("HouseId") - HouseMusicOffset);
        // Called for its log entry alone: it reports a room without a single row in FixedDecorate.
        slots.FindFor(room, "RoomId", id);
        // The loop binds to a member of the temporary RoomParts, which keeps the whole object
        // alive until the loop ends.
        for (const int slot : RoomParts(id).slots) {
            const Row* row = slots.Find("DecorateId", slot);
            room.Require(row && row->Int("RoomId") == id, "FixedDecorate does not give it its template's slot {}",
                         slot);
        }
    });
    slots.HasIds("DecorateId", {HouseService::LessonSofaId});
    slots.ForEach([&](const Row& slot) {
        const int id = slot.Int("DecorateId"), room = slot.Int("RoomId");
        // A room without a template has an empty set, so each of its rows is reported here.
        slot.Require(RoomParts(room).slots.contains(id), "the template Room/{} has no slot {}", room, id);
    });
}

void CheckToys(const std::filesystem::path& project) {
    Table(project, "FreeDecorate")
        .HasIds("DecorateId", {HouseService::LessonToyId, activities::ActivityDialog::FreeDecorateID});
}

}  // namespace

void CheckHomeTables(const std::filesystem::path& project) {
    CheckCats(project);
    CheckRooms(project);
    CheckToys(project);
}

}  // namespace check
