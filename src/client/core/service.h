// The contracts of the player services, which hold everything that the game knows about the player.
#pragma once

#include "engine/core/ref.h"

namespace client {

// A service is the owner of its timers and listeners: pass `this`.
class IOnlyLoadService : public engine::Tracked {
public:
    // Runs once. It may use the services created before this one, but not those after it.
    virtual void Load() = 0;
};

class IService : public IOnlyLoadService {
public:
    virtual void Save() = 0;
};

}  // namespace client
