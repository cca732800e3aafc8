/*
 * Gathers what is on screen and, once the services are loaded, the player's level, energy and
 * items, with the board if there is one.
 */
#include "playtest/look.h"

#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "match3/board/board.h"
#include "playtest/bot/solve.h"
#include "playtest/view.h"

namespace playtest {

using client::Services;
using namespace engine;
using namespace framework;

JObject Look() {
    JArray controls;
    for (const auto& [object, at] : ReachableControls()) {
        const IVec2 point = glm::round(at);
        controls.Add(JObject{{"name", object->Name()}, {"x", point.x}, {"y", point.y}});
    }
    JObject look{{"screens", OpenScreens()}, {"texts", VisibleTexts()}, {"controls", controls}};
    // Early in the start there are screens but no services, so a reader must expect the keys below
    // to be absent.
    if (!Services::IsLoaded()) return look;

    JObject items;
    // Goes through the enum's names, so a new item type shows up here without a change.
    for (const auto& [name, kind] : EnumNames(economy::ItemType{}))
        items.Set(name, Services::Common->GetItemAmount(kind));
    look.Set("level", Services::Common->Level);
    look.Set("energy", Services::Strength->Strength());
    look.Set("items", items);
    if (const match3::Board* board = match3::Board::Ins()) look.Set("board", LookAtBoard(*board));
    return look;
}

}  // namespace playtest
