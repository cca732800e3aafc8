/*
 * Derives the object's scale from its height within the room manager's move area, and mirrors it
 * by the sign of `direction`.
 */
#include "home/room/scale_by_move.h"

#include "home/room/room_manager.h"

namespace home {

void ScaleByMove::Init(float backScale, float frontScale) {
    minScale = backScale;
    maxScale = frontScale;
    SetScale();
}

void ScaleByMove::SetScale() {
    const float depth = Clamp01(RoomManager::Ins()->moveArea->RatioY(GetObject()->Position().y));
    // With scales 0.6 and 1, a depth of 0.25 gives 0.9.
    const float scale = Lerp(maxScale, minScale, depth);
    GetObject()->SetLocalScale({scale * static_cast<float>(direction), scale});
}

void ScaleByMove::SetDirection(int sign) {
    direction = sign;
    SetScale();
}

void ScaleByMove::OnUpdate() {
    if (checkScale) SetScale();
}

}  // namespace home
