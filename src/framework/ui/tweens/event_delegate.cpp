#include "framework/ui/tweens/event_delegate.h"

#include "engine/assets/type.h"

namespace framework {

void EventDelegate::Describe(Type<EventDelegate>& type) {
    type.Field("call", &EventDelegate::call);
    type.Field("oneShot", &EventDelegate::oneShot);
}

bool EventDelegate::Execute() const {
    if (!IsValid()) return false;
    if (methodName.empty()) {
        call();
        return true;
    }
    const ComponentType* type = Types::Of(*target);
    const std::string& typeName = type ? type->name : target->GetObject()->Name();
    try {
        if (CallByName(*target, methodName, parameters)) return true;
        Log::Error("Could not find method '{}' on {}", methodName, typeName);
    } catch (const std::exception& error) {
        Log::Error("Error calling {}.{}: {}", typeName, methodName, error.what());
    }
    return false;
}

bool EventDelegate::operator==(const EventDelegate& other) const {
    if (methodName.empty()) return serial == other.serial;
    return methodName == other.methodName && target.Get() == other.target.Get();
}

}  // namespace framework
