// A node of the one transform tree. Every object has a rectangle, which only widgets use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Drawable;
class Modifier;
struct TemplateInstance;

enum class Search { ActiveOnly, IncludeInactive };

class Object final : public Tracked {
public:
    static Object* Create(std::string name, Object* parent = nullptr);

    // Marks it: it lives on, with its children, until the frame's next destruction step.
    void Destroy();
    void Destroy(float afterSeconds);
    // Handles go false at once; the memory lasts until the destruction step, so the caller may be one of its
    // components.
    void DestroyNow();
    bool IsMarkedForDestruction() const;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // "Root/Child/Name", for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return activeInHierarchy; }
    void SetActive(bool active);

    // ---- Hierarchy. Copy Children() before a loop that adds or removes any.
    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    void SetParent(Object* newParent, bool keepWorldPosition = false);
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    void DestroyChildren();
    // True for the object itself too.
    bool IsInside(const Object* ancestor) const;
    // The nearest descendant of that name; "A/B" looks for B under A.
    Object* Find(std::string_view path) const;

    // ---- Components. T may be an interface.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        Component* added = Attach(std::make_unique<T>(std::forward<Args>(args)...));
        added->Refresh();
        return static_cast<T*>(added);
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAdd() {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    // These three look at the object itself first, and then in hierarchy order.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const Object* child : children) {
            if (T* found = child->IsIn(search) ? child->GetInChildren<T>(search) : nullptr) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }

    // ---- Transform. A local position is measured from the parent's pivot, an anchored one from the anchors.
    Vec2 LocalPosition() const { return anchoredPosition + AnchorPoint(); }
    void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 newScale) { scale = newScale; }
    void SetLocalScale(float uniform) { scale = Vec2(uniform); }
    float LocalAngle() const { return angle; }
    void SetLocalAngle(float degrees) { angle = degrees; }
    Matrix LocalMatrix() const { return Matrix::Of(LocalPosition(), angle, scale); }
    Matrix WorldMatrix() const;
    Vec2 ToWorld(Vec2 local) const { return WorldMatrix().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Point(world); }

    // ---- Rectangle. Anchors are fractions of the parent's; the size delta is added to the span between them.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& newAnchors);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot) { pivot = newPivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { SetSizeDelta(newSize - AnchorSpan()); }
    void FillParent(const Insets& margin = {});
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

    // The path of the template whose root this object is; else empty.
    std::string_view TemplatePath() const;

    // Changes whenever an object anywhere comes or goes, changes its place in the tree, is shown, hidden or resized:
    // what looks over a screen's objects need do it again only then.
    static std::uint64_t TreeStamp() { return treeStamp; }

private:
    friend class Scene;
    friend class SceneWalk;
    friend class Template;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    Component* Attach(std::unique_ptr<Component> component);
    void Link(Object* newParent);
    void Unlink();
    void RefreshActive();
    void MarkActive();
    void SendActiveHooks();
    void SendDestroyHooks();
    void ExpireAll();
    void RefreshSize();
    void Notify(void (Component::*hook)());
    std::vector<Object*>& Siblings() const;
    Vec2 AnchorSpan() const { return parent ? parent->size * anchors.Size() : Vec2(0); }
    Vec2 AnchorPoint() const { return parent ? parent->size * (anchors.At(pivot) - parent->pivot) : Vec2(0); }
    bool IsIn(Search search) const { return activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const Object* child : children) {
            if (child->IsIn(search)) child->CollectBelow(found, search);
        }
    }

    Vec2 anchoredPosition{}, scale{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{}, size{};
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    float angle = 0;
    bool activeSelf = true, activeInHierarchy = false;
    bool marked = false, dying = false, keptAcrossScenes = false;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    static inline std::uint64_t treeStamp = 0;
    // The components that the drawing walk needs, sorted out once so that it casts nothing.
    std::vector<Drawable*> drawables;
    std::vector<Modifier*> modifiers;
    std::string name;
    // Where it came from, for Clone.
    std::shared_ptr<const TemplateInstance> instance;
    int nodeIndex = 0;
};

}  // namespace engine
