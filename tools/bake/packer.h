// Lays rectangles out on as few and as small texture pages as it can.
#pragma once

#include "image.h"

namespace bake {

struct Placement {
    size_t item = 0;
    int x = 0, y = 0;
};

struct PageLayout {
    int width = 0, height = 0;
    /// The room kept on every side of each item, for its extruded edge.
    int border = 0;
    std::vector<Placement> placements;
};

/// Only the sizes of the items count. A large item gets a page of its own, of just its size.
std::vector<PageLayout> Pack(const std::vector<Area>& items);

}  // namespace bake
