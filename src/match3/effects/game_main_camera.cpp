#include "match3/effects/game_main_camera.h"

#include "engine/tween/tween.h"

namespace match3 {
namespace {

constexpr float ShakeStrength = 0.1f, ShakeSeconds = 0.2f;

}  // namespace

void GameMainCamera::OnCreate() {
    Singleton::OnCreate();
    originPos = GetObject()->LocalPosition();
}

// A shake that begins during another swings about a displaced point.
void GameMainCamera::Shake() {
    tween::ShakePosition(GetObject(), Vec2(ShakeStrength), ShakeSeconds).OnComplete(this, [this] { ResetPos(); });
}

}  // namespace match3
