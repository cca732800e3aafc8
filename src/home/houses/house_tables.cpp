/*
 * Checks the asset names in the room and furniture tables that the plain column rules cannot
 * express. Both functions are called through the table rules, one row at a time, and pass over a
 * row whose needed cells give no value.
 */
#include "home/houses/house_tables.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "home/houses/house_service.h"

namespace home::tables {

void CheckRoom(const framework::RowCheck& row) {
    const std::optional<int> room = row.Int("RoomId");
    // The garden has no achievement, so it needs neither of the two pictures.
    if (!room || *room == HouseService::GardenId) return;
    row.Apply({.name = "RoomId", .sprite = "AchievementRoom/room_{}"});
    row.Apply({.name = "RoomId", .sprite = "AchievementRoom/room_{}_grey"});
}

// Each variant of a piece of furniture has its template and its icon.
void CheckSlot(const framework::RowCheck& row) {
    const std::optional<int> room = row.Int("RoomId"), id = row.Int("DecorateId");
    const std::optional<std::vector<int>> costs = row.List("Cost");
    if (!room || !id || !costs) return;
    // Variants count from 0. Three costs for slot 306 in room 3 require the templates
    // "Decorate/306_0" to "Decorate/306_2" and the icons "DecorateIcon/3/306_0" to
    // "DecorateIcon/3/306_2".
    for (std::size_t variant = 0; variant < costs->size(); ++variant) {
        const std::string templ = fmt::format("Decorate/{}_{}", *id, variant);
        const std::string icon = fmt::format("DecorateIcon/{}/{}_{}", *room, *id, variant);
        if (!engine::Assets::FindTemplate(templ)) row.Fail("Cost", fmt::format("there is no template \"{}\"", templ));
        if (!engine::Assets::FindSprite(icon)) row.Fail("Cost", fmt::format("there is no picture \"{}\"", icon));
    }
}

}  // namespace home::tables
