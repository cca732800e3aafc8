// Type descriptions: the fields that a template can set on a class, and the methods that can be called by name.
// Include this only in the .cpp file that defines `static void Describe(Type<T>& type)`.
#pragma once

#include <any>
#include <functional>
#include <span>
#include <typeindex>

#include "engine/assets/value.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

using Arguments = std::span<const std::any>;
// The objects of one instance of a template, in the template's order.
using InstanceObjects = std::span<const Ref<Object>>;
// Writes one value, parsed beforehand, into a new instance of the described class.
using Setter = std::function<void(void* target, InstanceObjects objects)>;

struct TypeInfo;

// Resolves the names in an attribute while its template is compiled; throws ContentError for those it cannot find.
class Linker {
public:
    using Call = std::function<void(Arguments)>;
    using CallMaker = std::function<std::pair<Owner, Call>(InstanceObjects)>;
    using Test = bool (*)(const Component&);

    virtual ~Linker() = default;
    // "#Name", "#Name/Child" or "#" for the object itself. With a test, one of its components must pass it.
    virtual std::size_t FindObject(std::string_view reference, Test test) = 0;
    // "Name" or "Name(3)" on this object or the nearest one above that has it; "#Other.Name" on another.
    virtual CallMaker FindHandler(std::string_view binding) = 0;
};

struct FieldInfo {
    std::string name;
    std::function<Setter(std::string_view text, Linker&)> compile;
    // The member itself; empty for a property.
    std::type_index valueType = typeid(void);
    std::function<void*(void* target)> address;
    // Whatever else a reader of the description needs, such as the JSON mapper.
    std::any annotation;
};

struct HandlerInfo {
    std::string name;
    std::function<std::any(void* target, Arguments)> call;
};

// A list of records, each written as a child element.
struct ChildListInfo {
    std::string element;
    const TypeInfo& (*type)();
    std::function<void*(void* target)> append;
};

struct TypeInfo {
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    std::vector<ChildListInfo> childLists;

    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    void Inherit(const TypeInfo& base, void* (*toBase)(void*));
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {

// Turns an attribute's text into a function that writes the value for one instance.
template <class Value>
struct FieldCompiler {
    static auto Compile(std::string_view text, Linker&) {
        return [value = ParseValue<Value>(text)](Value& field, InstanceObjects) { field = value; };
    }
};

template <class T>
struct FieldCompiler<Ref<T>> {
    static auto Compile(std::string_view text, Linker& linker) {
        constexpr bool isObject = std::same_as<T, Object>;
        const Linker::Test test = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return [index = linker.FindObject(text, isObject ? nullptr : test)](Ref<T>& field, InstanceObjects objects) {
            if constexpr (isObject) {
                field = objects[index];
            } else if (const Object* object = objects[index]) {
                field = object->Get<T>();
            }
        };
    }
};

template <class T>
struct FieldCompiler<std::vector<Ref<T>>> {
    static auto Compile(std::string_view text, Linker& linker) {
        std::vector<decltype(FieldCompiler<Ref<T>>::Compile(text, linker))> items;
        for (std::string_view item : ListItems(text)) items.push_back(FieldCompiler<Ref<T>>::Compile(item, linker));
        return [items](std::vector<Ref<T>>& field, InstanceObjects objects) {
            for (const auto& item : items) item(field.emplace_back(), objects);
        };
    }
};

template <class... Args>
struct FieldCompiler<Event<Args...>> {
    static auto Compile(std::string_view text, Linker& linker) {
        std::vector<Linker::CallMaker> makers;
        for (std::string_view binding : Words(text)) makers.push_back(linker.FindHandler(binding));
        return [makers](Event<Args...>& event, InstanceObjects objects) {
            for (const auto& make : makers) {
                const auto made = make(objects);
                event.Add(made.first,
                          [call = made.second](Args... args) { call(std::vector<std::any>{std::any(args)...}); });
            }
        };
    }
};

[[noreturn]] void ThrowBadArgument(std::size_t index, const std::type_info& given, const std::type_info& wanted);

// A missing or null argument is the parameter's default; an int also serves for a float or an enumeration.
template <class T>
T Argument(Arguments args, std::size_t index) {
    if constexpr (std::default_initializable<T>) {
        if (index >= args.size() || !args[index].has_value() || args[index].type() == typeid(nullptr)) return T{};
    }
    if (index >= args.size()) ThrowBadArgument(index, typeid(void), typeid(T));
    if (const T* exact = std::any_cast<T>(&args[index])) return *exact;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (const int* number = std::any_cast<int>(&args[index])) return static_cast<T>(*number);
    } else if constexpr (std::same_as<T, std::string>) {
        if (const auto* literal = std::any_cast<const char*>(&args[index])) return *literal;
    }
    ThrowBadArgument(index, args[index].type(), typeid(T));
}

}  // namespace detail

template <class T>
class Type {
public:
    explicit Type(TypeInfo& described) : info(described) {}

    // Takes over a base class's fields and handlers.
    template <class B>
    void Base() {
        info.Inherit(TypeOf<B>(), [](void* target) -> void* { return static_cast<B*>(static_cast<T*>(target)); });
    }

    // Anything with a ValueParser, a Ref or list of Refs ("#Name"), or an Event (handler names).
    template <class Value, class B>
    void Field(std::string name, Value B::*member) {
        const auto compile = [member](std::string_view text, Linker& linker) -> Setter {
            return [member, write = detail::FieldCompiler<Value>::Compile(text, linker)](
                       void* target, InstanceObjects objects) { write(static_cast<T*>(target)->*member, objects); };
        };
        const auto address = [member](void* target) -> void* { return &(static_cast<T*>(target)->*member); };
        info.fields.push_back({std::move(name), compile, typeid(Value), address});
    }

    // A field that is written through a setter, before OnCreate.
    template <class Param, class B>
    void Property(std::string name, void (B::*set)(Param)) {
        const auto compile = [set](std::string_view text, Linker&) -> Setter {
            return [set, value = ParseValue<std::remove_cvref_t<Param>>(text)](void* target, InstanceObjects) {
                (static_cast<T*>(target)->*set)(value);
            };
        };
        info.fields.push_back({std::move(name), compile});
    }

    // A member of any type that code finds by name, and that no template can set.
    void Member(std::string name, std::type_index valueType, std::function<void*(T&)> locate,
                std::any annotation = {}) {
        const auto compile = [](std::string_view text, Linker&) -> Setter { ThrowBadValue(text, "left to code"); };
        const auto address = [locate](void* target) { return locate(*static_cast<T*>(target)); };
        info.fields.push_back({std::move(name), compile, valueType, address, std::move(annotation)});
    }

    // Each child element of that name adds a record, which has a Describe of its own.
    template <class Record, class B>
    void Children(std::string element, std::vector<Record> B::*list) {
        const auto append = [list](void* target) -> void* { return &(static_cast<T*>(target)->*list).emplace_back(); };
        info.childLists.push_back({std::move(element), &TypeOf<Record>, append});
    }

    template <class Result, class B, class... Params>
    void Handler(std::string name, Result (B::*method)(Params...)) {
        AddHandler<Result, Params...>(std::move(name), method, std::index_sequence_for<Params...>());
    }
    template <class Result, class B, class... Params>
    void Handler(std::string name, Result (B::*method)(Params...) const) {
        AddHandler<Result, Params...>(std::move(name), method, std::index_sequence_for<Params...>());
    }

private:
    template <class Result, class... Params, class Method, std::size_t... Index>
    void AddHandler(std::string name, Method method, std::index_sequence<Index...>) {
        const auto call = [method](void* target, [[maybe_unused]] Arguments args) -> std::any {
            T* self = static_cast<T*>(target);
            if constexpr (std::is_void_v<Result>) {
                (self->*method)(detail::Argument<std::remove_cvref_t<Params>>(args, Index)...);
                return {};
            } else {
                return (self->*method)(detail::Argument<std::remove_cvref_t<Params>>(args, Index)...);
            }
        };
        info.handlers.push_back({std::move(name), call});
    }

    TypeInfo& info;
};

// A class without a Describe of its own has its base class's description, or an empty one.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo made;
        Type<T> type(made);
        if constexpr (requires { T::Describe(type); }) {
            T::Describe(type);
        } else if constexpr (requires { &T::Describe; }) {
            [&]<class B>(void (*)(Type<B>&)) { type.template Base<B>(); }(&T::Describe);
        }
        return made;
    }();
    return info;
}

struct ComponentType {
    std::string name;
    const TypeInfo& (*info)();
    std::unique_ptr<Component> (*create)();
};

// The component classes that templates can name. Each folder registers its own in one function.
class Types {
public:
    template <std::derived_from<Component> T>
    static void Register(std::string name) {
        Add(typeid(T),
            {std::move(name), &TypeOf<T>, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);

private:
    static void Add(std::type_index type, ComponentType entry);
    static const ComponentType* Registered(std::type_index type);
};

// Calls a registered component's handler. None when it has no handler of that name; else what the handler returned.
std::optional<std::any> CallByName(Component& component, std::string_view name, Arguments args = {});

}  // namespace engine
