// Checked weak handles: the only way to hold on to something that the scene owns.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Base of whatever a Ref can point at or a callback can belong to: objects, components, services.
class Tracked {
public:
    // Names one Tracked for ever: its slot may be used again, but never with the same generation.
    struct Id {
        std::uint32_t slot = 0, generation = 0;

        bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Id TrackingId() const { return id; }
    bool IsAlive() const { return id.IsAlive(); }
    // Makes every handle false ahead of the destructor.
    void Expire();

private:
    static inline std::uint32_t* generations = nullptr;
    Id id;
};

// The owner to name for a callback that captures nothing that can die.
const Tracked* Unowned();

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowGone(const std::type_info& type);

// Tests false and converts to null once its object is gone; throws when followed then. T may be incomplete where a
// Ref is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), id(target ? target->TrackingId() : Tracked::Id{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.IsAlive()) ThrowGone(typeid(T*));
        return pointer;
    }

private:
    T* pointer = nullptr;
    Tracked::Id id;
};

// Whoever a callback, tween or listener belongs to; made from `this` or from a Ref.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* owner) : id(owner ? owner->TrackingId() : Tracked::Id{}) {}
    template <class T>
    Owner(const Ref<T>& owner) : Owner(static_cast<const Tracked*>(owner.Get())) {}

    bool IsAlive() const { return id.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Tracked::Id id;
};

using Action = std::function<void()>;

// Wraps a callback so that it does nothing once its owner is gone: `ShowVideo(Bind(this, [this] { ... }))`.
template <class Function>
auto Bind(Owner owner, Function function) {
    return [ owner, function = std::move(function) ]<class... Args>(Args && ... args)
        requires std::invocable<const Function&, Args...>
    {
        if (owner.IsAlive()) function(std::forward<Args>(args)...);
    };
}

}  // namespace engine
