// What a tween changes, apart from when it does so.
#pragma once

#include "engine/tween/tween.h"

namespace engine {

class Track {
public:
    virtual ~Track() = default;
    // Reads the starting value, once.
    virtual void Begin() = 0;
    // `t` is eased, and may lie outside 0 to 1.
    virtual void Apply(float t) = 0;
    // Begins with the two ends exchanged.
    virtual void BeginReversed() { Begin(); }
};

// The track is only called while the target lives.
Tween Play(Owner target, float seconds, std::unique_ptr<Track> track);

}  // namespace engine
