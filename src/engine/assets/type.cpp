/*
 * Keeps the registry of component types and looks up their fields and handlers by name. Types::Add
 * fills two indexes, by name for templates and by C++ type for live components, and CallByName
 * goes from a component through its type to a handler. Descriptions work on untyped pointers, so
 * an inherited entry is wrapped to convert the pointer first.
 */
#include "engine/assets/type.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    StringMap<ComponentType> byName;
    // These point into byName, so its entries must stay where they are.
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// From the back, so that a class's own entry hides its base's.
template <class Info>
const Info* FindLast(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::find_if(infos.rbegin(), infos.rend(), [&](const Info& info) { return info.name == name; });
    return found == infos.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // The last entry wins, so Describe has to call Base before it adds a field that should hide an
    // inherited one.
    return FindLast(fields, name);
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
    return FindLast(handlers, name);
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (const FieldInfo& field : base.fields) {
        FieldInfo& own = fields.emplace_back(field);
        // The wrappers refer to the base's entries, so the base description must outlive this one
        // unchanged. The text is parsed once here; only the pointer conversion is repeated for
        // each instance.
        own.compile = [&field, toBase](std::string_view text, Linker& linker) -> Setter {
            return [set = field.compile(text, linker), toBase](void* target, InstanceObjects objects) {
                set(toBase(target), objects);
            };
        };
        // Stays empty for a property, which has no member to point to.
        if (field.address) own.address = [&field, toBase](void* target) { return field.address(toBase(target)); };
    }
    for (const HandlerInfo& handler : base.handlers) {
        handlers.emplace_back(handler).call = [&handler, toBase](void* target, Arguments args) {
            return handler.call(toBase(target), args);
        };
    }
    for (const ChildListInfo& list : base.childLists) {
        childLists.emplace_back(list).append = [&list, toBase](void* target) { return list.append(toBase(target)); };
    }
}

void detail::ThrowBadArgument(std::size_t index, const std::type_info& given, const std::type_info& wanted) {
    throw std::invalid_argument(
        fmt::format("Argument {} is a {} where a {} is wanted", index + 1, TypeName(given), TypeName(wanted)));
}

void Types::Add(std::type_index type, ComponentType entry) {
    Registry& registry = TheRegistry();
    const auto [place, isNew] = registry.byName.try_emplace(entry.name, entry);
    // Registering the same class again under its name changes nothing; another class under that
    // name throws.
    if (!isNew && Registered(type) != &place->second)
        throw std::logic_error("Two component types are named " + entry.name);
    registry.byType[type] = &place->second;
}

const ComponentType* Types::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* Types::Of(const Component& component) {
    // typeid gives the object's actual class, so an unregistered subclass of a registered class is
    // not found.
    return Registered(typeid(component));
}

const ComponentType* Types::Registered(std::type_index type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::optional<std::any> CallByName(Component& component, std::string_view name, Arguments args) {
    const ComponentType* type = Types::Of(component);
    const HandlerInfo* handler = type ? type->info().FindHandler(name) : nullptr;
    if (!handler) return std::nullopt;
    // Handlers cast the pointer straight to the registered class, so they need the address of the
    // whole object, not of its Component part. A void handler gives an empty any, which differs
    // from nullopt.
    return std::make_optional<std::any>(handler->call(dynamic_cast<void*>(&component), args));
}

}  // namespace engine
