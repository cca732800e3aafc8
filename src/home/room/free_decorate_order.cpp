/*
 * Tracks which components are moving, as told by an event, and renumbers the drawing order of this
 * object's children by height. While something moves, it sorts at short intervals; when the last
 * mover stops, it sorts once more so that the final positions count.
 */
#include "home/room/free_decorate_order.h"

#include "client/events/event_manager.h"
#include "engine/core/time.h"
#include "home/room/order_record.h"

namespace home {
namespace {

constexpr float SortSeconds = 0.1f;

}  // namespace

void FreeDecorateOrder::OnEnable() {
    client::EventManager::MovablePosYChanged.Register(this, &FreeDecorateOrder::OnPosChanged);
}

void FreeDecorateOrder::OnDisable() {
    client::EventManager::MovablePosYChanged.Remove(this);
}

void FreeDecorateOrder::OnPosChanged(Component* sender, bool moving) {
    // Also drops the sender's earlier entry, so that a repeated start does not list it twice.
    std::erase_if(changing, [&](const Component* other) { return !other || other == sender; });
    if (moving) changing.emplace_back(sender);
    if (changing.empty()) SetTransformOrder();
}

void FreeDecorateOrder::OnUpdate() {
    if (changing.empty()) return;
    if (sinceSort < SortSeconds) {
        sinceSort += Time::Delta();
        return;
    }
    sinceSort = 0;
    SetTransformOrder();
}

void FreeDecorateOrder::SetTransformOrder() {
    std::vector<Object*> frontFirst = GetObject()->Children();
    // Heights of 1, -2 and 0 get the orders 46, 48 and 47. The sort is stable, so children of
    // equal height do not swap places between sorts.
    std::ranges::stable_sort(frontFirst, {}, [](const Object* child) { return child->Position().y; });
    int order = FrontOrder;
    for (const Object* child : frontFirst) {
        // Something that is just being made has no record yet.
        if (auto* record = child->Get<OrderRecord>()) record->SetOrder(order--);
    }
}

}  // namespace home
