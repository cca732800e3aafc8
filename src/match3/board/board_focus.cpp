/*
 * Lets the board be played by moving a focus from cell to cell. A click picks the piece in the
 * focused cell, and a direction then swipes it; with nothing picked, a direction moves the focus
 * to the next open cell. Swipes and booster taps are pushed as pointer events, so they take the
 * same way as touch input. While focused, each frame looks for another cell if the current one is
 * no longer open.
 */
#include "match3/board/board_focus.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "match3/board/board.h"
#include "match3/pieces/item.h"

namespace match3 {

using framework::FocusDirType;
using framework::FocusItem;

namespace {

// A search in vain is a hit test for every cell, and too dear for every frame.
constexpr double SearchPause = 0.1;

// The same point twice makes a tap.
void Swipe(Vec2 from, Vec2 to) {
    Input::Push({InputEvent::Kind::PointerDown, Camera::WorldToScreen(from)});
    Input::Push({InputEvent::Kind::PointerMove, Camera::WorldToScreen(to)});
    Input::Push({InputEvent::Kind::PointerUp, Camera::WorldToScreen(to)});
}

Node* Next(const Node& node, FocusDirType direction) {
    const IVec2 step = framework::DirectionVector(direction);
    // Directions have y upwards, whereas rows grow downwards: a step of (0, 1) becomes
    // Neighbor(-1, 0), the row above.
    return node.Neighbor(-step.y, step.x);
}

}  // namespace

void BoardFocus::Describe(Type<BoardFocus>& type) {
    type.Base<FocusItem>();
    type.Field("picked", &BoardFocus::picked);
}

void BoardFocus::OnCreate() {
    FocusControl::OnCreate();
    board = GetObject()->GetInParents<Board>();
}

bool BoardFocus::IsOpen(const Node& node) const {
    // A cell is open if a hit test at its centre meets something inside the board; anything else
    // lying over it closes it.
    const Object* hit = node.tile->NoTile() ? nullptr : HitAt(node.Position());
    return hit && hit->IsInside(board->GetObject());
}

// A tutorial leaves only a few cells open, and a dialog none.
Node* BoardFocus::NearestOpenCell() const {
    if (cell && IsOpen(*cell)) return cell;
    // The pause follows only a search that found nothing, so a first search runs at once.
    if (Time::RealNow() < nextSearchTime) return nullptr;
    std::vector<Node*> nodes = board->GetObject()->GetAllInChildren<Node>();
    const Vec2 own = GetObject()->Position();
    // Nearest first, so the hit tests stop at the closest open cell; equal distances keep the
    // children's order.
    std::ranges::stable_sort(nodes, {}, [&](const Node* node) { return glm::distance(node->Position(), own); });
    const auto found = std::ranges::find_if(nodes, [this](const Node* node) { return IsOpen(*node); });
    if (found != nodes.end()) return *found;
    nextSearchTime = Time::RealNow() + SearchPause;
    return nullptr;
}

void BoardFocus::MoveTo(Node* node) {
    // The early return for the same cell keeps the pick alive, since OnUpdate calls this every
    // frame. With null the focus stays where it was.
    if (!node || node == cell) return;
    cell = node;
    picked->SetActive(false);
    GetObject()->SetPosition(node->Position());
}

void BoardFocus::OnUpdate() {
    if (hasFocus) MoveTo(NearestOpenCell());
}

void BoardFocus::OnFocused() {
    FocusControl::OnFocused();
    hasFocus = true;
}

void BoardFocus::OnLostFocuse() {
    FocusControl::OnLostFocuse();
    hasFocus = false;
    picked->SetActive(false);
}

FocusItem* BoardFocus::Get(FocusDirType direction, const std::optional<framework::FocusItems>& candidates) {
    if (!cell || !IsOpen(*cell)) return FocusItem::Get(direction, candidates);
    UseLerpEffect = true;
    if (picked->IsActiveSelf()) {
        picked->SetActive(false);
        // One node size ends the swipe at the neighbour's centre. The pick is dropped first, so
        // the next direction moves the focus again.
        Swipe(cell->Position(), cell->Position() + framework::DirectionVector(direction) * Board::NodeSize());
        return this;
    }
    // Closed cells are jumped over: with columns 3 and 4 closed, going right from 2 lands on 5.
    // When the cells run out, the base class looks for another item.
    for (Node* node = Next(*cell, direction); node; node = Next(*node, direction)) {
        if (!IsOpen(*node)) continue;
        MoveTo(node);
        return this;
    }
    return FocusItem::Get(direction, candidates);
}

void BoardFocus::DoPointerClick() {
    if (!cell || !IsOpen(*cell) || !board->CheckCanOperate()) return;
    NoteClick();
    // With a booster chosen, a click is a tap on the cell and picks nothing.
    if (board->booster != BoosterType::None) return Swipe(cell->Position(), cell->Position());
    // A second click drops the pick, and an empty cell or a piece that cannot move is never
    // picked.
    picked->SetActive(!picked->IsActiveSelf() && cell->item && cell->item->Movable());
}

}  // namespace match3
