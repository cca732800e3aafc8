// A piece of mess in a room, which stays until the story tidies it away.
#pragma once

#include "home/room/decorate_tip.h"

namespace home {

class RoomInfo;

class PoorDecorateControl : public IDecorateControl {
public:
    static void Describe(Type<PoorDecorateControl>& type);

    // False, and the object goes, when the room has been rid of it already.
    bool InitDecorate(const RoomInfo& info);
    int PoorId() const { return poorId; }
    // Its parts fade and rise one after another, with input blocked.
    void Clean(const Action& onDone);

private:
    int poorId = 0;
    // When false it vanishes at once.
    bool destroyTween = true;
};

}  // namespace home
