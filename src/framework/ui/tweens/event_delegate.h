// One entry of a tween's finish list. A template gives it fixed arguments, or ones that are read at each call:
//
//     <OnFinished call="#Chest.Open(3)" oneShot="true"/>
//     <OnFinished target="#Chest" method="Open"><Parameter obj="#Prize" field="count"/></OnFinished>
#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace framework {

class EventDelegate {
public:
    struct Parameter {
        static void Describe(Type<Parameter>& type);
        // What a component on the object holds in that field, or answers to that handler; else the object itself.
        std::any Value() const;

        Ref<Object> obj;
        std::string field;
    };

    static void Describe(Type<EventDelegate>& type);

    EventDelegate() = default;
    EventDelegate(Owner owner, Action callback) { call.Add(owner, std::move(callback)); }
    // A handler that the target's class describes.
    EventDelegate(Component* handlerTarget, std::string name, std::vector<Parameter> arguments = {})
        : target(handlerTarget), methodName(std::move(name)), parameters(std::move(arguments)) {}

    bool IsValid() const { return !call.IsEmpty() || (Target() && !methodName.empty()); }
    bool IsEnabled() const { return !call.IsEmpty() || (Target() && Target()->IsEnabled()); }
    // Whether anything was called. Failures are logged.
    bool Execute() const;

    // The same handler of the same target, or copies of one entry.
    bool operator==(const EventDelegate& other) const;

    // Taken off the list after its first call.
    bool oneShot = false;

private:
    Component* Target() const;

    static inline std::uint64_t lastSerial = 0;

    std::uint64_t serial = ++lastSerial;
    Event<> call;
    Ref<Component> target;
    Ref<Object> targetObject;  // A template names the object, and the handler picks its component.
    std::string methodName;
    std::vector<Parameter> parameters;
};

}  // namespace framework
