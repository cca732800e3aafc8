// What a room's template holds for the tables to name.
#pragma once

#include <set>

namespace check {

struct RoomParts {
    // Empty for a room that has no template.
    explicit RoomParts(int roomId);

    std::set<int> slots, shabbyObjects;
};

}  // namespace check
