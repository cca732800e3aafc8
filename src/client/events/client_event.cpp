/*
 * Forwards the operations of an event handle to the current client's event module, which finds the
 * listeners by the handle's ID. The module is looked up at each call and not kept, because static
 * handles can outlive a client.
 */
#include "client/events/client_event.h"

#include "client/core/client.h"
#include "client/events/event_module.h"

namespace client {
namespace {

EventModule* Bus() {
    return Client::Ins ? Client::Ins->Event.Get() : nullptr;
}

}  // namespace

void EventHandle::RegisterErased(engine::Owner owner, ErasedListener listener) const {
    if (EventModule* bus = Bus()) bus->Register(*this, owner, std::move(listener));
}

void EventHandle::Remove(engine::Owner owner) const {
    if (EventModule* bus = Bus()) bus->Remove(*this, owner);
}

void EventHandle::RemoveAll() const {
    if (EventModule* bus = Bus()) bus->RemoveAll(*this);
}

void EventHandle::TriggerErased(const void* arguments) const {
    if (const EventModule* bus = Bus()) bus->Trigger(*this, arguments);
}

}  // namespace client
