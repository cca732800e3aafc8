/*
 * Finds the object under the pointer and sends events to it or to its nearest ancestor with a
 * fitting handler. Refresh brings the shared event and the hovered object up to date; Move, Press,
 * Release and Scroll call it before sending their own events, because the scene or the camera may
 * have changed without a move. Press picks the targets for the later up and drag events, wherever
 * the pointer goes meanwhile.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// In world units: about 16 design pixels.
constexpr float DragThreshold = 0.15f;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Object* object) {
    // The list is complete before Send makes its first call, so a handler may add or remove
    // components without disturbing the loop.
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (Component* component : object->GetAll<Component>()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
    }
    return handlers;
}

template <class Handler>
Object* NearestWith(Object* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class... Params, class... Args>
void Send(const Object* object, void (Handler::*method)(Params...), const Args&... args) {
    for (Component* component : HandlersOn<Handler>(object)) {
        // Tested again because an earlier handler may have destroyed this component. The handler
        // interfaces do not derive from Component, hence the dynamic_cast across.
        if (component) Guarded([&] { (dynamic_cast<Handler*>(component)->*method)(args...); });
    }
}

// A screen that has been closed takes no more input while it waits to be destroyed.
Object* ObjectAt(Vec2 screen) {
    const Drawable* hit = SceneWalk::HitTest(screen);
    return hit && !hit->GetObject()->IsMarkedForDestruction() ? hit->GetObject() : nullptr;
}

}  // namespace

Object* PointerRouter::TargetAt(Vec2 screen) {
    return NearestWith<PointerHandler>(ObjectAt(screen));
}

void PointerRouter::Refresh() {
    event.world = Camera::ScreenToWorld(event.screen);
    event.hit = ObjectAt(event.screen);
    const Ref<Object> target = NearestWith<PointerHandler>(event.hit);
    if (target.Get() == hovered.Get()) return;
    // Either object may be null, and Send then does nothing.
    Send(std::exchange(hovered, target), &PointerHandler::OnPointerExit, event);
    Send(hovered, &PointerHandler::OnPointerEnter, event);
}

void PointerRouter::Move(Vec2 screen) {
    // Both points go through the camera as it is now, so the camera's own movement adds nothing to
    // the delta. This has to happen before event.screen is overwritten.
    event.worldDelta = Camera::ScreenToWorld(screen) - Camera::ScreenToWorld(event.screen);
    event.screen = screen;
    Refresh();
    if (held && dragged) Drag();
}

void PointerRouter::Drag() {
    if (!dragging) {
        if (glm::distance(event.world, event.pressWorld) < DragThreshold) return;
        dragging = true;
        // Leaves pressed null, so Release sends that object no second up and no click. An object
        // that is both pressed and dragged keeps its press and can still be clicked after the
        // drag.
        if (pressed.Get() != dragged.Get()) Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    // After a press, two moves of 0.1 in one direction send nothing at first; at 0.2 the threshold
    // is passed and OnBeginDrag and OnDrag follow at once, with a delta of 0.1 rather than 0.2.
    Send(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Press() {
    Refresh();
    held = true;
    event.pressWorld = event.world;
    pressed = hovered;
    dragged = NearestWith<DragHandler>(event.hit);
    if (const Collider* collider = Collider::At(event.world)) Send(collider->GetObject(), &PressHandler::OnPress);
    Send(pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Release() {
    Refresh();
    held = false;
    const Ref<Object> released = std::exchange(pressed, nullptr);
    const bool wasDragging = std::exchange(dragging, false);
    Send(released, &PointerHandler::OnPointerUp, event);
    // A click needs the pointer to be over the pressed object still, or again.
    if (released.Get() == hovered.Get()) Send(released, &PointerHandler::OnPointerClick, event);
    if (wasDragging) Send(dragged, &DragHandler::OnEndDrag, event);
}

void PointerRouter::Scroll(Vec2 notches) {
    Refresh();
    // A copy, so that the notches do not linger in the event that later calls send.
    PointerEvent scroll = event;
    scroll.scroll = notches;
    Send(NearestWith<DragHandler>(event.hit), &DragHandler::OnScroll, scroll);
}

}  // namespace engine
