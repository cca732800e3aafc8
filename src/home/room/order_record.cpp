/*
 * Spreads one drawing order over a rig and the sprites below the object. The given order and the
 * extra are stored apart, so either can change without losing the other.
 */
#include "home/room/order_record.h"

#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"

namespace home {

void OrderRecord::OnCreate() {
    rig = GetObject()->GetInChildren<Rig>();
    RefreshSprite();
    if (SetOrderOnAwake >= 0) SetOrder(SetOrderOnAwake);
}

void OrderRecord::SetOrder(int newOrder) {
    order = newOrder;
    if (rig) rig->order = newOrder + extraOrder;
    for (SpriteRenderer* sprite : sprites) {
        // With a rig, order 49 and extra 100 put the rig at 149 and its sprites at 150.
        if (sprite) sprite->order = newOrder + extraOrder + (rig ? 1 : 0);
    }
}

void OrderRecord::ExtraOrder(int val) {
    extraOrder = val;
    if (order) SetOrder(*order);
}

void OrderRecord::RefreshSprite() {
    const auto found = GetObject()->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive);
    sprites.assign(found.begin(), found.end());
    if (order) SetOrder(*order);
}

}  // namespace home
