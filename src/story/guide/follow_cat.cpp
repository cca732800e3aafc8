/*
 * Points a guide step at the button in a cat's bubble, looking it up afresh in every update. When
 * the cat shows no bubble, the virtual OpenBubble asks for one: FollowCat through hunger,
 * FollowCat2 through a tap. While there is no cat or bubble the block follows nothing and falls
 * back on its own named control.
 */
#include "story/guide/follow_cat.h"

#include "activities/friend/friend_service.h"
#include "client/core/services.h"
#include "engine/assets/type.h"
#include "engine/ui/button.h"
#include "home/cat_figure/cat_action.h"
#include "home/cat_figure/cat_pop.h"
#include "home/room/room_control.h"
#include "home/room/room_manager.h"
#include "story/guide/block_click.h"

namespace story {

using namespace framework;

namespace {

Object* BubbleOf(const home::CatAction& cat) {
    // A closing bubble can still be in the tree, so one marked for destruction is passed over.
    for (const home::CatPop* pop : cat.GetObject()->GetAllInChildren<home::CatPop>()) {
        if (!pop->GetObject()->IsMarkedForDestruction()) return pop->GetObject()->GetInChildren<Button>()->GetObject();
    }
    return nullptr;
}

}  // namespace

void FollowCat::Describe(Type<FollowCat>& type) {
    type.Field("block", &FollowCat::block);
}

void FollowCat::OnUpdate() {
    // A bubble that was open already may be the wrong kind, or time out.
    const bool needsBubble = !cat || !BubbleOf(*cat);
    // Since needsBubble was worked out before this line, it is true in the update that first finds
    // the cat, even if a bubble is showing.
    if (!cat && home::RoomManager::ShownRoom()) cat = home::RoomManager::ShownRoom()->ACat();
    if (cat && needsBubble) OpenBubble(*cat);
    block->Follow(cat ? BubbleOf(*cat) : nullptr);
}

void FollowCat::OpenBubble(home::CatAction& ofCat) {
    ofCat.OnHungerCat();
}

void FollowCat2::Describe(Type<FollowCat2>& type) {
    type.Base<FollowCat>();
}

void FollowCat2::OpenBubble(home::CatAction& ofCat) {
    const auto& visit = client::Services::Friend->Info;
    // Once the reward has been taken, or without a visit, no bubble is asked for.
    if (visit && !visit->GetReward) ofCat.OnTap(false);
}

}  // namespace story
