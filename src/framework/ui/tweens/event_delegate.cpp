/*
 * Runs one entry of a finish list: either its event, or a handler found by name on a component.
 * For a named handler the target is resolved first, then the parameters are read, so they carry
 * the values of that moment. Failures on that path, whether in reading or in the handler, are
 * logged and reported as false.
 */
#include "framework/ui/tweens/event_delegate.h"

#include "engine/assets/type.h"

namespace framework {
namespace {

// Empty unless the field is of one of those types.
template <class... Values>
std::any Read(const FieldInfo& field, Component& owner) {
    std::any value;
    const auto take = [&]<class Value>(std::type_identity<Value>) {
        // The cast to void pointer yields the start of the complete object, which can differ from
        // the address of its Component base. The type must match exactly; nothing is converted.
        if (field.valueType == typeid(Value)) value = *static_cast<Value*>(field.address(dynamic_cast<void*>(&owner)));
    };
    (take(std::type_identity<Values>()), ...);
    return value;
}

}  // namespace

void EventDelegate::Parameter::Describe(Type<Parameter>& type) {
    type.Field("obj", &Parameter::obj);
    type.Field("field", &Parameter::field);
}

std::any EventDelegate::Parameter::Value() const {
    // The argument is still passed, as an empty value, so later ones keep their places.
    if (!obj) return {};
    for (Component* component : obj->GetAll<Component>()) {
        const ComponentType* type = Types::Of(*component);
        // On one component a field wins over a handler of the same name, and the first component
        // with either ends the search.
        if (const FieldInfo* held = type ? type->info().FindField(field) : nullptr) {
            const std::any value = Read<bool, int, float, std::string, Vec2, Color, Ref<Object>>(*held, *component);
            // A field of another type is an error rather than a reason to pass the object; Execute
            // catches it.
            if (!value.has_value()) throw ContentError(fmt::format("The field {} cannot be read", field));
            return value;
        }
        if (const std::optional<std::any> answer = CallByName(*component, field)) return *answer;
    }
    return obj;
}

void EventDelegate::Describe(Type<EventDelegate>& type) {
    type.Field("call", &EventDelegate::call);
    type.Field("oneShot", &EventDelegate::oneShot);
    type.Field("target", &EventDelegate::targetObject);
    type.Field("method", &EventDelegate::methodName);
    type.Children("Parameter", &EventDelegate::parameters);
}

Component* EventDelegate::Target() const {
    // The component given in code counts when no object is named.
    if (!targetObject) return target;
    const std::vector<Component*> components = targetObject->GetAll<Component>();
    const auto handler = std::ranges::find_if(components, [this](const Component* component) {
        const ComponentType* type = Types::Of(*component);
        return type && type->info().FindHandler(methodName);
    });
    if (handler != components.end()) return *handler;
    // Any will do for reporting that the handler is missing.
    return components.empty() ? nullptr : components.front();
}

bool EventDelegate::Execute() const {
    if (!IsValid()) return false;
    // Without a name, the check above can have passed only because the event has something to
    // call.
    if (methodName.empty()) {
        call();
        return true;
    }
    Component& receiver = *Target();
    const ComponentType* type = Types::Of(receiver);
    const std::string& typeName = type ? type->name : receiver.GetObject()->Name();
    try {
        std::vector<std::any> arguments;
        for (const Parameter& parameter : parameters) arguments.push_back(parameter.Value());
        if (CallByName(receiver, methodName, arguments)) return true;
        Log::Error("Could not find method '{}' on {}", methodName, typeName);
    } catch (const std::exception& error) {
        Log::Error("Error calling {}.{}: {}", typeName, methodName, error.what());
    }
    return false;
}

bool EventDelegate::operator==(const EventDelegate& other) const {
    // Copying keeps the serial, so a copy equals its source, while two entries built separately
    // from the same callback differ.
    if (methodName.empty()) return serial == other.serial;
    // Arguments are not compared: Open with 3 and Open with 5 on one target are equal, and a
    // finish list keeps just the first added.
    return methodName == other.methodName && Target() == other.Target();
}

}  // namespace framework
