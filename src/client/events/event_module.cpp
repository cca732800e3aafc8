/*
 * Keeps the listeners of each event under its ID and calls them in the order of their
 * registration. An entry whose owner has died is skipped by Trigger, and swept out at the next
 * Register for the same event.
 */
#include "client/events/event_module.h"

#include <algorithm>

#include "engine/core/log.h"

namespace client {

void EventModule::Register(const EventHandle& event, engine::Owner owner, EventHandle::ErasedListener listener) {
    std::vector<Entry>& entries = evtMap[event.ID];
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    entries.push_back({owner, std::move(listener)});
}

void EventModule::Remove(const EventHandle& event, engine::Owner owner) {
    std::vector<Entry>& entries = evtMap[event.ID];
    // Searches from the back. A reverse iterator's base lies one past its element, hence the
    // std::next: with owners A, B, A and a search for A, it erases index 2 and keeps index 0.
    const auto last = std::ranges::find(entries.rbegin(), entries.rend(), owner, &Entry::owner);
    if (last != entries.rend()) entries.erase(std::next(last).base());
}

void EventModule::Trigger(const EventHandle& event, const void* arguments) const {
    const auto found = evtMap.find(event.ID);
    if (found == evtMap.end()) return;
    engine::Guarded([&] {
        // Over a copy: a listener may register and remove.
        for (const Entry& entry : std::vector(found->second)) {
            // Tested just before each call, since an earlier listener may have ended this owner.
            if (entry.owner.IsAlive()) entry.listener(arguments);
        }
    });
}

}  // namespace client
