// The visiting friend in person, for a room's template that places him.
#pragma once

#include "activities/friend/friend_service.h"
#include "engine/scene/object.h"

namespace activities {

// Stands in the room until his visit is over, with a paw that points him out to a new player.
class CatFriend : public engine::Component {
public:
    static void Describe(engine::Type<CatFriend>& type);

    // Before he is shown.
    void SetVisit(const FriendExistData& visit) { friendExistData = visit; }

private:
    void OnEnable() override;
    void OnStart() override { Start(ShowClaw()); }
    engine::Routine ShowClaw();
    engine::Routine LeaveInTime();

    std::optional<FriendExistData> friendExistData;
    engine::Ref<engine::Object> popObj, coinObj, cardObj, guideTip;
};

}  // namespace activities
