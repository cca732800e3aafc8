// From the pointer to a drag on a piece, or to the armed booster.
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/scene_walk.h"
#include "match3/board/board.h"
#include "match3/pieces/item.h"

namespace match3 {

bool Board::CheckCanOperate() const {
    return state == GameState::WaitingUserSwap && !lockSwap && !startPropsPending && moveLeft > 0;
}

// The board has a hit area of its own, which keeps the pointer from the room behind it.
bool Board::IsPointerOverInterface() const {
    const Drawable* const hit = SceneWalk::HitTest(Input::PointerPosition());
    return hit && !hit->GetObject()->IsInside(GetObject());
}

void Board::ResetBoard() {
    dropTime = 1;
    isPollutionExploreThisTime = false;
}

void Board::OnUpdate() {
    if (!CheckCanOperate()) {
        dragged = nullptr;
    } else if (Input::PointerWentDown()) {
        OnPointerDown();
    } else if (dragged && (!Input::IsPointerHeld() || !dragged->Drag())) {
        dragged = nullptr;
    }
}

void Board::OnPointerDown() {
    const Collider* const collider = Collider::At(Input::PointerWorld());
    Item* const piece = collider ? collider->GetObject()->Get<Item>() : nullptr;
    if (!piece || IsPointerOverInterface()) return;

    if (booster != BoosterType::None) {
        DestroyBoosterItems(*piece);
    } else if (piece->Movable()) {
        dragged = piece;
        piece->OnPlayerClickDown();
        ResetBoard();
    }
}

}  // namespace match3
