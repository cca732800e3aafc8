#include "story/guide/follow_toy.h"

#include "client/core/services.h"
#include "engine/assets/type.h"
#include "home/decorations/free_decorate.h"
#include "home/houses/house_service.h"
#include "home/room/free_decorate_control.h"
#include "home/room/room_control.h"
#include "home/room/room_manager.h"
#include "story/guide/block_click.h"
#include "story/guide/guides.h"

namespace story {

using client::Services;

namespace {

// In world units: less than this is a press that slipped, not a move.
constexpr float LeastMove = 0.25f;

home::FreeDecorateControl* ShownToy() {
    const home::RoomControl* room = home::RoomManager::ShownRoom();
    return room ? room->FreeDecorateOf(Services::House->FreeToy().DecorateId()) : nullptr;
}

}  // namespace

void FollowToy::Describe(engine::Type<FollowToy>& type) {
    type.Field("block", &FollowToy::block);
    type.Field("guide", &FollowToy::guide);
    type.Field("step", &FollowToy::step);
}

// A press alone teaches nothing, so the step waits until the toy has been carried somewhere and let go.
void FollowToy::OnUpdate() {
    const home::FreeDecorateControl* toy = ShownToy();
    block->Follow(toy ? toy->Picture() : nullptr);
    if (toy && toy->IsDragging()) {
        if (!pickedUpAt) pickedUpAt = toy->GetObject()->Position();
        return;
    }
    if (!pickedUpAt) return;
    // Into the toy box counts too: then the toy is gone.
    const bool moved = !toy || glm::distance(*pickedUpAt, toy->GetObject()->Position()) >= LeastMove;
    pickedUpAt.reset();
    if (moved) Guides::HideGuide(guide, step);
}

}  // namespace story
