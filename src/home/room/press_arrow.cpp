/*
 * Shows a fill arrow beside a press, and empties it on hiding so that the next press does not
 * begin with an old fill.
 */
#include "home/room/press_arrow.h"

#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace home {
namespace {

constexpr float XOffset = 1.8f, YOffset = 2;
// Of the game's own area, which a wide window only frames.
constexpr float LeftQuarterEnd = -DesignSize.x / 4 / DesignPixelsPerUnit;

}  // namespace

void PressArrow::Describe(Type<PressArrow>& type) {
    type.Field("progressImg", &PressArrow::progressImg);
}

void PressArrow::SetPosition(Vec2 press) {
    GetObject()->SetActive(true);
    // A press at x = 0 puts the arrow at -1.8. One at or beyond LeftQuarterEnd gets it on the
    // right instead.
    GetObject()->SetPosition(press + Vec2(press.x <= LeftQuarterEnd ? XOffset : -XOffset, YOffset));
}

void PressArrow::SetProgress(float progress) {
    progressImg->SetFillAmount(progress);
}

void PressArrow::HideArrow() {
    GetObject()->SetActive(false);
    SetProgress(0);
}

}  // namespace home
