// The part of the floor on which cats walk and decorations stand. All rooms share it. Figures are world units.
#pragma once

#include "engine/scene/object.h"
#include "home/uses_game.h"

namespace home {

class MoveArea : public Component {
public:
    static void Describe(Type<MoveArea>& type);

    // Reads the bounds from the four markers.
    void Init();

    float Height() const { return bounds.Size().y; }
    Vec2 GetRandomPoint() const;
    // The nearest point inside.
    Vec2 RevisePosition(Vec2 origin) const { return glm::min(glm::max(origin, bounds.min), bounds.max); }
    // 0 at the front edge and 1 at the back.
    float RatioY(float y) const { return (y - bounds.min.y) / Height(); }

private:
    Ref<Object> top, bottom, left, right;
    Rect bounds;
};

}  // namespace home
