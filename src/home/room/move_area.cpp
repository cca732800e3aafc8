/*
 * Turns four marker objects into a rectangle in the world and picks random points from it.
 */
#include "home/room/move_area.h"

#include "engine/assets/type.h"
#include "engine/core/random.h"

namespace home {

void MoveArea::Describe(Type<MoveArea>& type) {
    type.Field("top", &MoveArea::top);
    type.Field("bottom", &MoveArea::bottom);
    type.Field("left", &MoveArea::left);
    type.Field("right", &MoveArea::right);
}

void MoveArea::Init() {
    // Read once, so markers moved later have no effect until Init runs again.
    bounds = {{left->Position().x, bottom->Position().y}, {right->Position().x, top->Position().y}};
}

Vec2 MoveArea::GetRandomPoint() const {
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
}

}  // namespace home
