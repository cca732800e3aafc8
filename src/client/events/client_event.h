// A handle on the client's event bus, through which one feature announces something without knowing who listens.
//
//     static inline const ClientEvent<bool> PhotoMode;
//     EventManager::PhotoMode.Register(this, &DecorateTip::OnPhotoMode);
//     EventManager::PhotoMode.Trigger(true);
#pragma once

#include <functional>
#include <tuple>

#include "engine/core/ref.h"

namespace client {

// Every operation does nothing while there is no client.
class EventHandle {
public:
    // Takes the address of the tuple of the event's arguments.
    using ErasedListener = std::function<void(const void*)>;

    EventHandle() : ID(++EvtID) {}

    // Removes the listener that this owner registered last. A listener also ends with its owner.
    void Remove(engine::Owner owner) const;
    void RemoveAll() const;

    const int ID;

protected:
    void RegisterErased(engine::Owner owner, ErasedListener listener) const;
    void TriggerErased(const void* arguments) const;

private:
    static inline constinit int EvtID = 0;
};

template <class... Args>
class ClientEvent : public EventHandle {
public:
    void Register(engine::Owner owner, std::function<void(Args...)> listener) const {
        RegisterErased(owner, [listener = std::move(listener)](const void* arguments) {
            std::apply(listener, *static_cast<const std::tuple<Args...>*>(arguments));
        });
    }

    template <class T, class Base, class... Params>
    void Register(T* owner, void (Base::*method)(Params...)) const {
        Register(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Trigger(Args... args) const {
        const std::tuple<Args...> arguments(args...);
        TriggerErased(&arguments);
    }
};

}  // namespace client
