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
    motion.OnUpdate(this, [this] { FadeIn(); });
    FadeIn();
}

void Item::OnCompleteDrop() {
    GameAudioController::DropAudio();
    dropping = false;
    --board->droppingItems;
    spriteRenderer->color.a = 1;
    Settle();
    motion = tween::ShakePosition(GetObject(), Vec2(RestingDistance), LandingSeconds, LandingVibrato);
    animator->SetTrigger("Landed");
}

void Item::EnterFrom(Vec2 start) {
    GetObject()->SetPosition(start);
    FadeIn();
}

// Only the board's own cells show a piece: over the tray and over a gap that pieces fall through it is out of sight,
// fading out towards the middle of such a cell and back in beyond it.
void Item::FadeIn() {
    const Vec2 at = Position(), corner = board->GetNode(0, 0)->Position();
    const int column = static_cast<int>(std::lround((at.x - corner.x) / Board::NodeSize()));
    const float row = (corner.y - at.y) / Board::NodeSize();
    const auto shows = [&](int cellRow) {
        const Node* cell = board->GetNode(cellRow, column);
        return cellRow >= 0 && (!cell || cell->tile->type != TileType::PassThrough) ? 1.0f : 0.0f;
    };
    const float above = std::floor(row);
    spriteRenderer->color.a = Lerp(shows(static_cast<int>(above)), shows(static_cast<int>(above) + 1), row - above);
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
