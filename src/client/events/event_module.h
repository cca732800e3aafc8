// The listeners of every ClientEvent. They belong to the client, so a restart forgets them.
#pragma once

#include <map>
#include <vector>

#include "client/core/base_module.h"
#include "client/events/client_event.h"

namespace client {

class EventModule : public BaseModule {
public:
    void Init(engine::Action done) override { done(); }

    void Register(const EventHandle& event, engine::Owner owner, EventHandle::ErasedListener listener);
    void Remove(const EventHandle& event, engine::Owner owner);
    void RemoveAll(const EventHandle& event) { evtMap.erase(event.ID); }
    void RemoveAll() { evtMap.clear(); }
    // A listener that throws is logged, and the ones after it miss this trigger.
    void Trigger(const EventHandle& event, const void* arguments) const;

private:
    struct Entry {
        engine::Owner owner;
        EventHandle::ErasedListener listener;
    };

    std::map<int, std::vector<Entry>> evtMap;
};

}  // namespace client
