// An ordered list of listeners, each of which ends with its owner.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Owner owner, Listener listener) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        entries.push_back({owner, std::move(listener)});
    }

    template <class T, class Base, class... Params>
    void Add(T* owner, void (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Removes the listener that this owner added last.
    void Remove(Owner owner) {
        const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](auto& e) { return e.owner == owner; });
        if (found != entries.rend()) entries.erase(std::next(found).base());
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const {
        return std::none_of(entries.begin(), entries.end(), [](const Entry& entry) { return entry.owner.IsAlive(); });
    }

    // Goes over a copy: a listener may change the list, or destroy whatever holds it.
    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries)) {
            if (entry.owner.IsAlive()) Guarded([&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Owner owner;
        Listener listener;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
