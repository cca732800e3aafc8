#include "activities/sign_in/activity_dialog.h"
#include "check/checks.h"
#include "check/room_parts.h"
#include "check/table.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"

namespace check {

using namespace home;
using economy::ItemType;

namespace {

// As many as "UI/DecorateReward" has icons.
constexpr int MostCompletionItems = 3;
// House 101 plays track 1.
constexpr int HouseMusicOffset = 100;

void CheckCats(const std::filesystem::path& project) {
    const Table cats(project, "CatData"), levels(project, "CatExpData");
    cats.HasKey("CatId");
    cats.HasKey("CatBuff");
    cats.HasIds("CatId", {CatService::FirstCatId, activities::ActivityDialog::CatID});
    cats.HasIds("CatBuff", {Id(CatBuff::StepCount), Id(CatBuff::ShopDiscount), Id(CatBuff::DecorateDiscount),
                            Id(CatBuff::PassportReward)});
    levels.HasRows(2);
    cats.ForEach([&](const Row& cat) {
        const int id = cat.Int("CatId"), bonus = cat.Between("CatBuff", 0, Id(CatBuff::WinExtraCoin));
        cat.Between("FixHouse", 0, 1);
        cat.NamesTemplate("Cat/Cat_{}", id);
        cat.NamesSprite("Scene/i_cat_icon_{}", id);
        cat.NamesText("CatName_{}", id);
        cat.NamesText("CatBuffDesc_{}", bonus);
        cat.NamesText("CatBuffDescNext_{}", bonus);

        // The first level takes no experience; the later targets are divided by.
        int leastTarget = 0;
        levels.ForEach([&](const Row& level) {
            level.Between(fmt::format("Cat_{}", id), std::exchange(leastTarget, 1));
            level.Number(fmt::format("Cat_{}_Buff", id));
        });
    });
}

void CheckCare(const std::filesystem::path& project) {
    const Table outfits(project, "CatDecorateData");
    outfits.HasKey("Id");
    outfits.ForEach([](const Row& outfit) {
        outfit.NamesSprite("CatDecorate/{}", outfit.Int("Id"));
        outfit.Between("Type", Id(CatDecorateType::Head), Id(CatDecorateType::Neck));
    });

    const Table items(project, "TrainPropData");
    items.HasKey("PropId");
    items.HasRows(Needs.size(), Needs.size());
    items.ForEach([](const Row& item) {
        item.Between("PropId", Id(ItemType::CatFood), Id(ItemType::CatTeaser));
        item.NamesText("CatValueDesc_{}", item.Between("AddType", Id(Needs.front()), Id(Needs.back())));
        item.Between("AddValue", 1, CatInfo::ValueMax);
        item.Between("AddExp", 0);
    });
}

void CheckRoom(const Row& room, const Table& slots) {
    const int id = room.Between("RoomId", 1), house = room.Int("HouseId");
    room.NamesTemplate("Room/{}", id);
    room.NamesText("RoomName_{}", id);
    room.NamesText("HouseName_{}", house);
    room.NamesSprite("Scene/i_house_{}", house);
    room.NamesSprite("Scene/i_house_select_{}", house);
    room.NamesSound("Audio/Bg/Music_{}", house - HouseMusicOffset);
    if (id != HouseService::GardenId) {
        room.NamesSprite("AchievementRoom/room_{}", id);
        room.NamesSprite("AchievementRoom/room_{}_grey", id);
    }

    room.NamesItem();
    room.Between("StrengthTime", 0);
    room.NamesItems("CompleteItemId", "CompleteAmount", 1, MostCompletionItems);
    room.NamesItems("PlotRewardIds", "PlotRewardAmounts", RoomInfo::GiftCount, RoomInfo::GiftCount);

    slots.FindFor(room, "RoomId", id);
    for (const int slot : RoomParts(id).slots) {
        const Row* row = slots.Find("DecorateId", slot);
        room.Require(row && row->Int("RoomId") == id, "FixedDecorate does not give it its template's slot {}", slot);
    }
}

void CheckSlot(const Row& slot, const Table& rooms) {
    const int id = slot.Int("DecorateId"), room = slot.Int("RoomId");
    if (!rooms.FindFor(slot, "RoomId", room)) return;
    slot.Require(RoomParts(room).slots.contains(id), "the template Room/{} has no slot {}", room, id);
    slot.NamesSprite("DecorateType/i_decorate_type_{}",
                     slot.Between("DecorateType", Id(DecorateType::WallAndFloor), Id(DecorateType::Sundries)));
    for (int variant = 0; variant < std::ssize(slot.List("Cost")); ++variant) {
        slot.NamesTemplate("Decorate/{}_{}", id, variant);
        slot.NamesSprite("DecorateIcon/{}/{}_{}", room, id, variant);
    }
}

void CheckRooms(const std::filesystem::path& project) {
    const Table rooms(project, "RoomData"), slots(project, "FixedDecorate");
    rooms.HasKey("RoomId");
    rooms.ForEach([&](const Row& room) { CheckRoom(room, slots); });
    slots.HasKey("DecorateId");
    slots.HasIds("DecorateId", {HouseService::LessonSofaId});
    slots.ForEach([&](const Row& slot) { CheckSlot(slot, rooms); });
}

void CheckToys(const std::filesystem::path& project) {
    const Table toys(project, "FreeDecorate");
    toys.HasKey("DecorateId");
    toys.HasIds("DecorateId", {HouseService::LessonToyId, activities::ActivityDialog::FreeDecorateID});
    toys.ForEach([](const Row& toy) {
        toy.NamesTemplate("FreeDecorate/{}", toy.Int("DecorateId"));
        toy.NamesSprite("DecorateIcon/FreeDecorate/{}", toy.Int("DecorateId"));
        toy.Between("DecorateType", Id(DecorateType::Basin), Id(DecorateType::Bracket));
        toy.Between("Cost", 0);
    });
}

}  // namespace

void CheckHomeTables(const std::filesystem::path& project) {
    CheckCats(project);
    CheckCare(project);
    CheckRooms(project);
    CheckToys(project);
}

}  // namespace check
