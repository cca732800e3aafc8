// How the mapper writes and reads each kind of value. Include "json_mapper.h", which includes this.
#pragma once

#include <utility>

#include "framework/json/json_mapper.h"

namespace framework {
namespace mapper {

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);
// bool and char are integral to C++ but have their own JSON forms, a flag and a text of one
// character.
template <class T>
concept WholeNumber = std::integral<T> && !OneOf<T, bool, char>;

// "01/31/2027 23:59:00"
std::string DateText(JsonDateTime time);
std::optional<JsonDateTime> ParseDate(const std::string& text);

// Being noreturn lets the templates below end in this call without returning a value.
[[noreturn]] void ThrowCannotAssign(const JValue& value, const std::type_info& from, const std::type_info& to);
[[noreturn]] void ThrowAbout(const std::type_info& type, std::string_view message);

// An enumeration key becomes its name if EnumNames lists one, otherwise its number: a value 3
// without a name gives "3". Other keys are formatted by fmt.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        if constexpr (requires { EnumNames(key); }) {
            for (const auto& [name, value] : EnumNames(key)) {
                if (value == key) return std::string(name);
            }
        }
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        return fmt::format("{}", key);
    }
}

// The try block spans the whole function, so that a key that cannot be parsed surfaces as a
// JsonException like the mapper's other errors.
template <class Key>
Key ParseKey(const std::string& name) try {
    return ParseValue<Key>(name);
} catch (const ContentError&) {
    ThrowCannotAssign(name, typeid(name), typeid(Key));
}

// The built-in conversions; none where there is none, or the value does not fit.
template <class T, class J>
std::optional<T> BaseImport(const J& value) {
    // An int may go to any whole type; a wider source only to an unsigned one. in_range compares
    // by value, so 300 for a std::uint8_t or -1 for an unsigned gives none instead of wrapping
    // around.
    if constexpr (WholeNumber<T> && (std::same_as<J, int> || (WholeNumber<J> && std::is_unsigned_v<T>))) {
        if (std::in_range<T>(value)) return static_cast<T>(value);
    } else if constexpr ((std::floating_point<T> && std::same_as<J, int>) ||
                         (std::same_as<T, long double> && std::same_as<J, double>) ||
                         (std::is_enum_v<T> && WholeNumber<J>)) {
        // An enumeration takes any number here, whether or not an enumerator has that value.
        return static_cast<T>(value);
    } else if constexpr (std::same_as<T, char> && std::same_as<J, std::string>) {
        if (value.size() == 1) return value.front();
    } else if constexpr (std::same_as<T, JsonDateTime> && std::same_as<J, std::string>) {
        // ParseDate's own none passes through, so a text that is no date ends in the caller's
        // error.
        return ParseDate(value);
    } else if constexpr (std::is_class_v<T> && std::convertible_to<J, T>) {
        // Limited to classes, since otherwise implicit conversions between scalars, such as double
        // to int, would get in and cut off values.
        return T(value);
    }
    return std::nullopt;
}

}  // namespace mapper

// The order of the cases matters. Exporters are looked up only after wrappers, plain scalars,
// lists and maps, so one registered for such a type is not consulted here; for enumerations, dates
// and records it comes before the built-in form.
template <class T>
void JsonMapper::WriteValue(const T& value, JsonWriter& writer, int depth) {
    using namespace mapper;
    // Lists, maps and records add a level each, optionals and pointers none. Level 100 is still
    // written and 101 throws, which also ends records that point back to themselves.
    if (depth > MaxNestingDepth)
        ThrowAbout(typeid(T), "Max allowed object depth reached while trying to export from type {}");

    if constexpr (Optional<T> || Pointer<T>) {
        value ? WriteValue(*value, writer, depth) : writer.WriteNull();
    } else if constexpr (OneOf<T, std::string, float, double, int, bool, std::int64_t>) {
        writer.Write(value);
    } else if constexpr (std::same_as<T, JValue>) {
        std::visit([&](const auto& scalar) { writer.Write(scalar); }, value);
    } else if constexpr (List<T> || FixedArray<T>) {
        writer.WriteArrayStart();
        for (const auto& element : value) WriteValue(element, writer, depth + 1);
        writer.WriteArrayEnd();
    } else if constexpr (Map<T>) {
        writer.WriteObjectStart();
        for (const auto& [key, element] : value) {
            writer.WritePropertyName(KeyText(key));
            WriteValue(element, writer, depth + 1);
        }
        writer.WriteObjectEnd();
    } else if (const auto custom = Exporters().find(typeid(T)); custom != Exporters().end()) {
        // The cast names exactly the function type that RegisterExporter stores; any_cast would
        // throw for another.
        std::any_cast<const std::function<void(const T&, JsonWriter&)>&>(custom->second)(value, writer);
    } else {
        WriteSpecial(value, writer, depth);
    }
}

template <class T>
void JsonMapper::WriteSpecial(const T& value, JsonWriter& writer, int depth) {
    if constexpr (mapper::WholeNumber<T>) {
        writer.Write(value);
    } else if constexpr (std::same_as<T, char>) {
        // A view of length 1 over the value itself, as a lone char has no terminator.
        writer.Write(std::string_view(&value, 1));
    } else if constexpr (std::same_as<T, long double>) {
        writer.Write(static_cast<double>(value));
    } else if constexpr (std::same_as<T, JsonDateTime>) {
        writer.Write(mapper::DateText(value));
    } else if constexpr (std::is_enum_v<T>) {
        writer.Write(static_cast<std::underlying_type_t<T>>(value));
    } else {
        // Whatever is left counts as a described record.
        WriteMembers(TypeOf<T>(), &value, writer, depth + 1);
    }
}

// Expects the reader on the value's first token and leaves it on the last one, the closing bracket
// for a container. The loops in ReadArray and ReadObject rely on that when they call Read for the
// next item.
template <class T>
T JsonMapper::ReadValue(JsonReader& reader, int depth) {
    using namespace mapper;
    CheckJsonDepth(depth);
    if (reader.Token() == JsonToken::Null) {
        // Null becomes an empty value for types that have one; numbers, flags, fixed arrays and
        // records refuse it.
        if constexpr (Optional<T> || Pointer<T> || List<T> || Map<T> || std::same_as<T, std::string>) return T();
        ThrowAbout(typeid(T), "Can't assign null to an Instance of type {}");
    }
    if constexpr (Optional<T>) {
        return ReadValue<typename T::value_type>(reader, depth);
    } else if constexpr (Pointer<T>) {
        // A unique_ptr also converts to a shared_ptr, so both kinds of pointer member work.
        return std::make_unique<typename T::element_type>(ReadValue<typename T::element_type>(reader, depth));
    } else {
        if (reader.Token() == JsonToken::ArrayStart) return ReadArray<T>(reader, depth + 1);
        if (reader.Token() == JsonToken::ObjectStart) return ReadObject<T>(reader, depth + 1);
        // Import is compiled for every alternative of JValue, so pairs of types that do not fit
        // are refused at run time.
        return std::visit([](const auto& scalar) { return Import<T>(scalar); }, reader.Value());
    }
}

template <class T, class J>
T JsonMapper::Import(const J& value) {
    // A value that already has the target type is returned at once, before the importers are
    // consulted.
    if constexpr (mapper::OneOf<T, J, JValue>) {
        return value;
    } else {
        using Importer = std::function<T(const J&)>;
        // The function type is the key and holds both source and target, so one target can have an
        // importer for each JSON type. A registered importer goes before the built-in conversion.
        if (const auto custom = Importers().find(typeid(Importer)); custom != Importers().end())
            return std::any_cast<const Importer&>(custom->second)(value);
        if (std::optional<T> converted = mapper::BaseImport<T>(value)) return *std::move(converted);
        mapper::ThrowCannotAssign(value, typeid(J), typeid(T));
    }
}

template <class T>
T JsonMapper::ReadArray(JsonReader& reader, int depth) {
    if constexpr (mapper::List<T> || mapper::FixedArray<T>) {
        T list{};
        for (std::size_t index = 0; reader.Read() && reader.Token() != JsonToken::ArrayEnd; ++index) {
            auto element = ReadValue<typename T::value_type>(reader, depth);
            if constexpr (mapper::List<T>) {
                list.push_back(std::move(element));
            } else {
                // Too many elements throw, while too few leave the rest value-initialized: [1,2]
                // read into three ints gives 1, 2, 0.
                if (index >= list.size()) mapper::ThrowAbout(typeid(T), "Type {} can't hold that many elements");
                list[index] = std::move(element);
            }
        }
        return list;
    } else {
        // ReadValue compiles this for every type, so the mismatch can only show once the text
        // holds an array.
        mapper::ThrowAbout(typeid(T), "Type {} can't act as an array");
    }
}

template <class T>
T JsonMapper::ReadObject(JsonReader& reader, int depth) {
    if constexpr (mapper::Map<T> || mapper::Record<T>) {
        T object{};
        while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
            // Inside an object the reader stands on a member's name first; the next Read moves it
            // on to the value.
            const std::string name = std::get<std::string>(reader.Value());
            reader.Read();
            if constexpr (mapper::Map<T>) {
                // A key that occurs twice keeps its last value.
                object[mapper::ParseKey<typename T::key_type>(name)] =
                    ReadValue<typename T::mapped_type>(reader, depth);
            } else {
                // Members that the text does not mention keep what T{} gave them.
                ReadMember(TypeOf<T>(), typeid(T), &object, name, reader, depth);
            }
        }
        return object;
    } else {
        mapper::ThrowAbout(typeid(T), "Type {} can't act as an object");
    }
}

}  // namespace framework
