// One entry of a tween's finish list. A template writes it as <OnFinished call="#Chest.Open(3)" oneShot="true"/>.
#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

class EventDelegate {
public:
    static void Describe(Type<EventDelegate>& type);

    EventDelegate() = default;
    EventDelegate(Owner owner, Action callback) { call.Add(owner, std::move(callback)); }
    // A handler that the target's class describes.
    EventDelegate(Component* handlerTarget, std::string name, std::vector<std::any> arguments = {})
        : target(handlerTarget), methodName(std::move(name)), parameters(std::move(arguments)) {}

    bool IsValid() const { return !call.IsEmpty() || (target && !methodName.empty()); }
    bool IsEnabled() const { return !call.IsEmpty() || (target && target->IsEnabled()); }
    // Whether anything was called. Failures are logged.
    bool Execute() const;

    // The same handler of the same target, or copies of one entry.
    bool operator==(const EventDelegate& other) const;

    // Taken off the list after its first call.
    bool oneShot = false;

private:
    static inline std::uint64_t lastSerial = 0;

    std::uint64_t serial = ++lastSerial;
    Event<> call;
    Ref<Component> target;
    std::string methodName;
    std::vector<std::any> parameters;
};

}  // namespace framework
