// Shows one room at a time behind the home screen, and moves between rooms.
#pragma once

#include <memory>

#include "framework/common/singleton.h"
#include "home/room/move_area.h"
#include "home/room/room_control.h"

namespace home {

class PressArrow;

// Instantiate "Home/Scene" once the services are loaded and the home screen is open.
class RoomManager : public Singleton<RoomManager> {
public:
    using RoomCallback = std::function<void(RoomControl&)>;

    static void Describe(Type<RoomManager>& type);

    // The current room; null while it is loading, and when there is no manager.
    static RoomControl* ShownRoom() { return Ins() ? Ins()->CurrentRoom.Get() : nullptr; }
    // A preview is only a picture of the furniture. Nothing is made if the parent has gone in the meantime.
    static void SpawnRoom(RoomInfo& info, Object* parent, bool preview, bool async, const RoomCallback& call = {});

    // Only with `async` and another house does the room come later, behind a loading screen; only then does `onDone`
    // run. Any other room is there when the call returns.
    void ChangeRoom(RoomInfo& roomInfo, bool async = false, Action onDone = {}, float loadingDur = 1);
    // The music of the current house.
    void PlayMusic() const;

    Ref<MoveArea> moveArea;
    Ref<PressArrow> pressArrow;
    // Null while a room is loading.
    Ref<RoomControl> CurrentRoom;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    // Owns the load that is under way, so that a newer change calls it off.
    std::unique_ptr<Tracked> loading;
};

}  // namespace home
