/*
 * Builds the room from its template, copies the ids of its slots and shabby objects into the sets,
 * and destroys it again. The destruction must come last, as the pointers in both loops lead into
 * the room.
 */
#include "check/room_parts.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "home/room/decorate_control.h"
#include "home/room/poor_decorate_control.h"

namespace check {

using namespace engine;

RoomParts::RoomParts(int roomId) {
    const Template* source = Assets::FindTemplate(fmt::format("Room/{}", roomId));
    if (!source) return;
    Object* const room = source->Instantiate();
    for (const auto* slot : room->GetAllInChildren<home::DecorateControl>()) slots.insert(slot->DecorateId());
    for (const auto* mess : room->GetAllInChildren<home::PoorDecorateControl>()) shabbyObjects.insert(mess->PoorId());
    room->DestroyNow();
}

}  // namespace check
