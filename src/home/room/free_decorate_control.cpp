#include "home/room/free_decorate_control.h"

#include "client/events/event_manager.h"
#include "engine/assets/type.h"
#include "engine/input/input.h"
#include "home/cat_figure/cat_action.h"
#include "home/decorations/free_decorate.h"
#include "home/room/drag_tip.h"
#include "home/room/free_decorate_order.h"
#include "home/room/order_record.h"
#include "home/room/room_manager.h"
#include "home/room/scale_by_move.h"

namespace home {
namespace {

constexpr float BackScale = 70, FrontScale = 100;
// What the player holds is drawn over the whole room, the effects included, until it is let go.
constexpr int HeldLift = 100;

}  // namespace

void FreeDecorateControl::Describe(Type<FreeDecorateControl>& type) {
    type.Field("catState", &FreeDecorateControl::catState);
    type.Field("activePoint", &FreeDecorateControl::activePoint);
    type.Field("spriteTrans", &FreeDecorateControl::spriteTrans);
}

void FreeDecorateControl::InitDecorate(FreeDecorate& record) {
    decorate = &record;
    scale = spriteTrans->Add<ScaleByMove>();
    scale->Init(BackScale, FrontScale);
    const Vec2 saved = record.Position();
    MoveTo(saved == FreeDecorate::Nowhere ? RoomManager::Ins()->moveArea->GetRandomPoint() : saved);
    orderRecord = GetObject()->Add<OrderRecord>();
    tween::Scale(GetObject(), 0, 0.5f).From().SetEase(Ease::OutBack);
    SyncPosition();
}

// Leaves out the object's own scale, since a cat may set off while the decoration is still growing in.
Vec2 FreeDecorateControl::ActivePoint() const {
    const Vec2 offset = spriteTrans->LocalMatrix().Point(activePoint->LocalPosition());
    return GetObject()->Parent()->ToWorld(GetObject()->LocalPosition() + offset);
}

int FreeDecorateControl::CatDirection() const {
    return scale->Direction();
}

// A cat comes at it from the left. Where that would be off the floor, it turns round and is played with from the right.
void FreeDecorateControl::MoveTo(Vec2 world) {
    const MoveArea& floor = *RoomManager::Ins()->moveArea;
    GetObject()->SetPosition(floor.RevisePosition(world));
    scale->SetDirection(1);
    const Vec2 catAt = ActivePoint();
    if (catAt.x < floor.RevisePosition(catAt).x) scale->SetDirection(-1);
}

void FreeDecorateControl::OnPointerDown(const PointerEvent&) {
    if (leaving) return;
    ResetCatAction();
    SetDragging(true);
    DragTip::Show(spriteTrans);
    GetObject()->Parent()->Get<FreeDecorateOrder>()->SetTransformOrder();
    // The layer goes on sorting by height while the drag lasts; the lift keeps this one in front all the same.
    orderRecord->ExtraOrder(HeldLift);
    orderRecord->SetOrder(FreeDecorateOrder::FrontOrder + 1);
}

void FreeDecorateControl::OnUpdate() {
    if (dragging) MoveTo(Input::PointerWorld());
}

void FreeDecorateControl::OnPointerUp(const PointerEvent&) {
    if (!dragging) return;
    SyncPosition();
    orderRecord->ExtraOrder(0);
    SetDragging(false);
    // A cat that set off during the drag is heading for where the decoration no longer is.
    ResetCatAction();
    if (DragTip::Hide()) TakeOut();
}

void FreeDecorateControl::SetDragging(bool drag) {
    dragging = drag;
    scale->CheckScale(drag);
    client::EventManager::MovablePosYChanged.Trigger(this, drag);
}

void FreeDecorateControl::TakeOut() {
    leaving = true;
    tween::Scale(GetObject(), 0, 0.3f).SetEase(Ease::InBack).OnComplete(this, [this] {
        decorate->ClearDecorateAndPosition();
    });
}

void FreeDecorateControl::OnDestroy() {
    ResetCatAction();
    if (!dragging) return;
    SetDragging(false);
    DragTip::Hide();
}

void FreeDecorateControl::SyncPosition() {
    decorate->SetPosition(GetObject()->Position());
}

void FreeDecorateControl::ResetCatAction() {
    if (claimedBy) claimedBy->ResetState(false);
}

}  // namespace home
