// The events that belong to no one service.
#pragma once

#include "client/events/client_event.h"

namespace engine {
class Component;
}

namespace home {
class CatDecorateInfo;
}

namespace client {

struct EventManager {
    // A cat or a movable decoration starts (true) or stops moving about the room.
    static inline const ClientEvent<engine::Component*, bool> MovablePosYChanged;
    static inline const ClientEvent<> PassportKeysChanged;
    static inline const ClientEvent<bool> PhotoMode;
    // The cat's id, the outfit, and whether the cat wears it now.
    static inline const ClientEvent<int, home::CatDecorateInfo*, bool> CatDecorateChange;
};

struct EventEnum {
    static inline const ClientEvent<> OnHorUnLock;
    static inline const ClientEvent<> OnPlotDoing;
};

}  // namespace client
