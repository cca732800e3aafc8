// Pieces that a room's template may use to show the visiting friend in person.
#pragma once

#include "activities/friend/friend_service.h"
#include "engine/input/pointer.h"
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

// The places where he can stand.
class FriendPoint : public engine::Component {
public:
    static void Describe(engine::Type<FriendPoint>& type);

    engine::Object* GetPointByIndex(int index) const { return standPoints.at(index); }

private:
    std::vector<engine::Ref<engine::Object>> standPoints;
};

// These two open a fresh gift at every tap, so whoever places one must take it away again.
class CoinPopItem : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override;
};

class CardPopItem : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace activities
