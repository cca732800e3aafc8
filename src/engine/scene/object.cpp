/*
 * Maintains the tree of objects: links, activity, size, placement, lookup and destruction. Hooks
 * may change the tree while it is being walked, so loops that send them go by index or over a copy
 * of the child list. Destruction runs in steps: Destroy queues the object with the scene, while
 * DestroyNow sends the hooks, expires the subtree and hands its root to the scene's graveyard.
 */
#include "engine/scene/object.h"

#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace engine {

Object* Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    ++treeStamp;
    object->Link(parent);
    object->MarkActive();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return object;
}

void Object::Destroy() {
    // Marking at once makes repeated calls queue the object a single time; the delayed overload
    // leaves it unmarked.
    if (!std::exchange(marked, true)) Destroy(0);
}

void Object::Destroy(float afterSeconds) {
    Scene::Get().doomed.push_back({this, Time::Now() + afterSeconds});
}

void Object::DestroyNow() {
    // A hook may ask for the same object to be destroyed again; `dying` ends that call here.
    if (dying || !IsAlive()) return;
    dying = marked = true;
    ++treeStamp;
    // With `dying` set, the whole subtree turns inactive, so OnDisable comes before OnDestroy, and
    // both run before anything expires.
    RefreshActive();
    SendDestroyHooks();
    ExpireAll();
    Object* const oldParent = parent;
    Unlink();
    Scene::Get().graveyard.push_back(this);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
}

bool Object::IsMarkedForDestruction() const {
    return marked || (parent && parent->IsMarkedForDestruction());
}

void Object::SendDestroyHooks() {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add a component.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
    }
    for (Object* child : std::vector(children)) {
        // An earlier hook may have moved this child elsewhere, and then it is no longer part of
        // what is being destroyed.
        if (child->parent == this) child->SendDestroyHooks();
    }
}

void Object::ExpireAll() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (Object* child : children) child->ExpireAll();
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    ++treeStamp;
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

// All flags change before any hook runs, so that a hook sees the whole subtree in its new state.
void Object::RefreshActive() {
    const bool wasActive = activeInHierarchy;
    MarkActive();
    if (activeInHierarchy != wasActive) SendActiveHooks();
}

void Object::MarkActive() {
    const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
    // An unchanged flag ends the walk, since the children depend only on it and on their own
    // state.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    if (!active) {
        for (const auto& component : components) component->StopAllRoutines();
    }
    for (Object* child : children) child->MarkActive();
}

void Object::SendActiveHooks() {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add a component.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (Object* child : std::vector(children)) child->SendActiveHooks();
}

void Object::Notify(void (Component::*hook)()) {
    if (hook == &Component::OnChildrenChanged) ++treeStamp;
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add a component.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.running) Guarded([&] { (component.*hook)(); });
    }
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Scene::Get().roots;
}

void Object::Link(Object* newParent) {
    parent = newParent;
    Siblings().push_back(this);
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    parent = nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parent || dying || !IsAlive()) return;
    if (newParent && newParent->IsInside(this)) throw std::logic_error(Path() + " cannot become its own child");

    const Matrix world = WorldMatrix();
    Object* const oldParent = parent;
    Unlink();
    Link(newParent);
    RefreshSize();
    if (keepWorldPosition) {
        const Matrix local = parent ? parent->WorldMatrix().Inverse() * world : world;
        SetLocalPosition(local.origin);
        // A mirrored object keeps its mirror in the x scale.
        if (const float height = glm::length(local.y); height > 0) {
            // Without skew the determinant is the product of both scales: for -2 and 3 it is -6,
            // and dividing by the height of 3 gives back -2.
            scale = {local.Determinant() / height, height};
            // The y axis points along (-sin, cos) of the angle. With no height there is no
            // direction to read, so the old scale and angle stay.
            angle = std::atan2(-local.y.x, local.y.y) * (180 / Pi);
        }
    }
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (newParent) newParent->Notify(&Component::OnChildrenChanged);
    // Comes last, so that hooks sent for a change of activity find the new place and size in
    // effect.
    RefreshActive();
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The list is one shorter by now, so among three siblings an index of 10 is clamped to 2, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Object::DestroyChildren() {
    // Destroy only queues, so the list does not change under this loop.
    for (Object* child : children) child->Destroy();
}

bool Object::IsInside(const Object* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

// Searches breadth first, so the match nearest to this object wins. Each part of the path may lie
// at any depth below the one before, and the first match is final: if the nearest "a" has no "b"
// below it, "a/b" gives null even when another "a" has one.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<Object*> queue = children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* const candidate = queue[i];
        if (candidate->name == path.substr(0, slash)) {
            return slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1));
        }
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawables.push_back(drawable);
    if (auto* modifier = dynamic_cast<Modifier*>(component.get())) modifiers.push_back(modifier);
    return components.emplace_back(std::move(component)).get();
}

Vec2 Object::Position() const {
    return parent ? parent->ToWorld(LocalPosition()) : LocalPosition();
}

void Object::SetPosition(Vec2 world) {
    SetLocalPosition(parent ? parent->ToLocal(world) : world);
}

Matrix Object::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Object::SetAnchors(const Rect& newAnchors) {
    anchors = newAnchors;
    RefreshSize();
}

void Object::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    RefreshSize();
}

void Object::FillParent(const Insets& margin) {
    anchors = {{0, 0}, {1, 1}};
    // With margins of 10 left and 30 right and a central pivot, the shift is 10 - 40 * 0.5 = -10,
    // and the width is the parent's less 40.
    anchoredPosition = Vec2(margin.left, margin.bottom) - margin.Total() * pivot;
    SetSizeDelta(-margin.Total());
}

void Object::RefreshSize() {
    const Vec2 newSize = sizeDelta + AnchorSpan();
    if (newSize == size) return;
    size = newSize;
    // Children are resized first, so that OnResize here finds them at their new sizes. A child
    // whose size stays the same ends the walk on its branch.
    for (Object* child : std::vector(children)) child->RefreshSize();
    Notify(&Component::OnResize);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace engine
