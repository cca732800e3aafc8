// How a piece falls, slides and wobbles.
#include "engine/animation/animator.h"
#include "match3/board/board.h"
#include "match3/board/configure.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// A piece this close to its cell does not fall; it is also as far as a landing shakes it.
constexpr float RestingDistance = 0.1f;
constexpr float LandingSeconds = 0.2f;
constexpr int LandingVibrato = 100;
constexpr float WobbleDegrees = 50;

}  // namespace

void Item::Drop() {
    if (dropping) return;
    const Vec2 from = Position(), to = node->Position();
    Settle();
    if (dropPath.empty() && glm::distance(from, to) <= RestingDistance) return;

    dropping = true;
    ++board->droppingItems;
    GetObject()->SetPosition(from);
    dropPath.push_back(to);
    const float seconds = (from.y - to.y) / Board::NodeSize() * Configure::DropTime;
    motion =
        tween::Path(GetObject(), std::exchange(dropPath, {}), seconds).SetEase(Ease::Linear).OnComplete(this, [this] {
            OnCompleteDrop();
        });
    if (fadeInHeight) motion.OnUpdate(this, [this] { FadeIn(); });
}

void Item::OnCompleteDrop() {
    GameAudioController::DropAudio();
    dropping = false;
    --board->droppingItems;
    fadeInHeight.reset();
    spriteRenderer->color.a = 1;
    Settle();
    motion = tween::ShakePosition(GetObject(), Vec2(RestingDistance), LandingSeconds, LandingVibrato);
    animator->SetTrigger("Landed");
}

void Item::EnterFrom(Vec2 start, float trayTop) {
    GetObject()->SetPosition(start);
    fadeInHeight = trayTop;
    FadeIn();
}

void Item::FadeIn() {
    spriteRenderer->color.a = Clamp01(1 - (Position().y - *fadeInHeight) / Board::NodeSize());
}

Tween Item::SlideTo(Vec2 world, float seconds) {
    motion.Kill();
    spriteRenderer->order = 1;
    return motion = tween::Move(GetObject(), world, seconds).SetEase(Ease::Linear).OnKill(this, [this] {
        spriteRenderer->order = 0;
    });
}

void Item::Settle() {
    motion.Kill();
    hintTween.Kill();
    GetObject()->SetLocalPosition({});
    GetObject()->SetLocalAngle(0);
}

// The animator plays on the piece's scale, so it has to give way to any tween of it.
void Item::SetAnimated(bool animated) {
    animator->SetEnabled(animated);
}

void Item::DoHintTween() {
    hintTween.Kill();
    GetObject()->SetLocalAngle(0);
    hintTween = tween::PunchRotation(GetObject(), WobbleDegrees, 1);
}

void Item::ResetHintTween() {
    hintTween.Kill();
    hintTween = tween::Rotate(GetObject(), 0, 0.2f);
}

}  // namespace match3
