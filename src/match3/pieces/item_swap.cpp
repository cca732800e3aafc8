// The two moves that a player makes with a piece: the swap and the double tap.
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "match3/board/board.h"
#include "match3/board/configure.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

constexpr float DragDistance = 0.1f;
constexpr float DoubleTapSeconds = 0.5f;

// None for an exact diagonal.
SwapDirection MainDirection(Vec2 drag) {
    const Vec2 size = glm::abs(drag);
    // A drag of (-0.3, 0.1) is Left; (0.2, 0.2) passes neither test.
    if (size.x > size.y) return drag.x < 0 ? SwapDirection::Left : SwapDirection::Right;
    if (size.y > size.x) return drag.y < 0 ? SwapDirection::Bottom : SwapDirection::Top;
    return SwapDirection::None;
}

// The line breaker follows the direction of the swap, not that of the line. A second special is left to the cascade.
void ChooseSwapSpecial(Item& dragged, std::size_t draggedCount, Item& target, std::size_t targetCount) {
    // Four is tested before five: if the dragged piece has 5 and the target 4, the target gets its
    // line breaker. `next` takes effect when the piece has shrunk away.
    if (draggedCount == 4 || targetCount == 4) {
        Item& piece = draggedCount == 4 ? dragged : target;
        const bool sideways = dragged.node->row == target.node->row;
        piece.next = sideways ? kind::GetRowBreaker(piece.type) : kind::GetColumnBreaker(piece.type);
    } else if (draggedCount >= 5 || targetCount >= 5) {
        (draggedCount >= 5 ? dragged : target).next = ItemType::CookieRainbow;
    }
}

}  // namespace

void Item::OnPress() {
    if (board->IsPointerOverInterface() || board->booster != BoosterType::None) return;
    // The first press has nothing to compare with. Presses at 10.0 and 10.4 seconds make a double
    // tap; at 10.0 and 10.6 they do not.
    const std::optional<double> before = std::exchange(lastDownTime, Time::Now());
    if (before && Time::Now() - *before < DoubleTapSeconds) OnDoubleClick();
}

void Item::OnDoubleClick() {
    if (!board->CheckCanOperate() || node->IsCovered() || !kind::IsSpecial(type)) return;
    const bool grass = NeedGenerateFloor();
    board->lockSwap = true;
    Destroy(false, grass);
    board->Host().HideHelp();
    board->SpendMove();
    // Destroy has merely begun the shrinking, so the type can still be read. With no partner to
    // name a colour, the rainbow clears a random one.
    if (kind::IsRainbow(type)) {
        board->DestroySameColorList(board->levelLoader.RandomColor(), grass);
    } else {
        board->FindMatches();
    }
}

void Item::OnPlayerClickDown() {
    pressPosition = Input::PointerWorld();
    animator->SetTrigger("Pressed");
}

bool Item::Drag() {
    const Vec2 drag = Input::PointerWorld() - pressPosition;
    if (glm::length(drag) <= DragDistance) return true;
    TrySwap(MainDirection(drag));
    // A refused swap ends the drag too, so one gesture makes one attempt.
    return false;
}

bool Item::TrySwap(SwapDirection direction) {
    Item* const target = node->SwapPartner(direction);
    if (!target || !Movable() || !board->CheckCanOperate()) return false;
    // Without a limit, value_or gives back the direction asked for and the test passes; a limit to
    // Left refuses Right.
    if (board->Host().CheckItemLimitMoveInGame(node->OrderOnBoard()).value_or(direction) != direction) return false;
    Swap(*target);
    return true;
}

void Item::Swap(Item& target) {
    GameAudioController::SwapAudio();
    board->lockSwap = true;
    board->HideHint();
    board->Host().HideHelp();

    // The target sets off first, so that it has arrived when this piece does, and passes behind it.
    target.SlideTo(node->Position(), Configure::SwapTime);
    // SlideTo has just set this to 1, so the line has to follow it.
    target.spriteRenderer->order = 0;
    SlideTo(target.node->Position(), Configure::SwapTime).OnComplete(this, [this, other = Ref(&target)] {
        OnCompleteSwap(*other);
    });
}

void Item::OnCompleteSwap(Item& target) {
    // The cells change hands before the count, because a match depends on who stands where.
    SwapItem(target);
    const std::size_t ownCount = node->FindMatches().size(), targetCount = target.node->FindMatches().size();
    const bool special = kind::IsSpecialPair(type, target.type);
    if (ownCount == 0 && targetCount == 0 && !special) return SwapBack(target);

    // A move is spent once the swap stands; one that goes back costs nothing.
    board->SpendMove();
    if (special) return Combine(target);
    ChooseSwapSpecial(*this, ownCount, target, targetCount);
    board->FindMatches();
}

void Item::SwapBack(Item& target) {
    GameAudioController::SwapBackAudio();
    SwapItem(target);
    target.SlideTo(target.node->Position(), Configure::SwapTime);
    target.spriteRenderer->order = 0;
    // The lock from Swap lifts when this piece is back on its cell, and not sooner.
    SlideTo(node->Position(), Configure::SwapTime).OnComplete(this, [this] { board->lockSwap = false; });
}

void Item::SwapItem(Item& target) {
    // Receive gives this piece a new node, so its old one has to be kept first.
    Node& own = *node;
    target.node->Receive(*this);
    own.Receive(target);
}

}  // namespace match3
