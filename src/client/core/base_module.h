// The contract of the client's platform modules.
#pragma once

#include "engine/core/ref.h"

namespace client {

class BaseModule : public engine::Tracked {
public:
    // Must call `done` exactly once, now or later: the next module waits for it.
    virtual void Init(engine::Action done) = 0;
    // After every module's Init, and before any service exists.
    virtual void Ready() {}
    virtual void Destroy() {}
};

}  // namespace client
