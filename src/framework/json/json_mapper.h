// Converts between JSON text and described objects, straight on the token stream.
//
//     static void Describe(Type<Basket>& type) {
//         type.Field("name", &Basket::name);            // A plain number, flag or text needs no more.
//         MapField(type, "cats", &Basket::cats);        // Lists, maps, optionals, enumerations, other records.
//         MapProperty(type, "Weight", &Basket::Weight, &Basket::SetWeight);
//     }
//     const Basket basket = JsonMapper::ToObject<Basket>(text);
//
// A member that is not described is neither written nor read.
#pragma once

#include <chrono>
#include <istream>
#include <iterator>

#include "engine/assets/type.h"
#include "framework/common/uses_engine.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"

namespace framework {

using JsonDateTime = std::chrono::local_seconds;

namespace mapper {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = !std::same_as<T, std::string> && requires(T list) { list.push_back(std::move(list.front())); };
template <class T>
concept FixedArray = std::ranges::range<T> && requires { std::tuple_size<T>::value; };
template <class T>
concept Record = requires { &T::Describe; };

// How one member is written and read; `read` is given a reader that stands on the value's first token.
struct Access {
    bool isProperty = false;
    std::function<void(void* member, JsonWriter&, int depth)> write;
    std::function<void(void* member, JsonReader&, int depth)> read;
};

}  // namespace mapper

// Its own errors are JsonExceptions. Register exporters and importers before other threads use it.
class JsonMapper {
public:
    static constexpr int MaxNestingDepth = 100;

    // The value must be a record, a map or a list.
    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        if constexpr (mapper::Optional<T> || mapper::Pointer<T>) {
            if (!value) throw std::invalid_argument("obj");
        }
        JsonWriter writer;
        writer.prettyPrint = pretty;
        ToJson(value, writer);
        return writer.ToString();
    }
    template <class T>
    static void ToJson(const T& value, JsonWriter& writer) {
        WriteValue(value, writer, 0);
    }

    template <class T>
    static T ToObject(JsonReader& reader) {
        reader.Read();
        return reader.Token() == JsonToken::None || reader.Token() == JsonToken::ArrayEnd ? T()
                                                                                          : ReadValue<T>(reader, 0);
    }
    template <class T>
    static T ToObject(std::string_view text) {
        JsonReader reader(text);
        return ToObject<T>(reader);
    }
    template <class T>
    static T ToObject(std::istream& source) {
        return ToObject<T>(std::string(std::istreambuf_iterator<char>(source), {}));
    }

    template <class T>
    static void RegisterExporter(std::function<void(const T&, JsonWriter&)> exporter) {
        Exporters()[typeid(T)] = std::move(exporter);
    }
    // TJson is one of JValue's alternatives.
    template <class TJson, class TValue>
    static void RegisterImporter(std::function<TValue(const TJson&)> importer) {
        Importers()[typeid(importer)] = std::move(importer);
    }
    static void UnregisterExporters() { Exporters().clear(); }
    static void UnregisterImporters() { Importers().clear(); }

    // ---- One value, for the members' accesses.
    template <class T>
    static void WriteValue(const T& value, JsonWriter& writer, int depth);
    template <class T>
    static T ReadValue(JsonReader& reader, int depth);

private:
    using Table = std::map<std::type_index, std::any>;

    static Table& Exporters();
    static Table& Importers();

    template <class T>
    static void WriteSpecial(const T& value, JsonWriter& writer, int depth);
    template <class T>
    static T ReadArray(JsonReader& reader, int depth);
    template <class T>
    static T ReadObject(JsonReader& reader, int depth);
    template <class T, class J>
    static T Import(const J& value);

    static void WriteMembers(const TypeInfo& type, const void* record, JsonWriter& writer, int depth);
    static void ReadMember(const TypeInfo& type, const std::type_info& id, void* record, const std::string& name,
                           JsonReader& reader, int depth);
};

namespace mapper {

template <class Value>
Access FieldAccess() {
    return {false,
            [](void* field, JsonWriter& writer, int depth) {
                JsonMapper::WriteValue(*static_cast<Value*>(field), writer, depth);
            },
            [](void* field, JsonReader& reader, int depth) {
                *static_cast<Value*>(field) = JsonMapper::ReadValue<Value>(reader, depth);
            }};
}

}  // namespace mapper

template <class T, class Value, class Base>
void MapField(Type<T>& type, std::string name, Value Base::*member) {
    const auto locate = [member](T& record) -> void* { return &(record.*member); };
    type.Member(std::move(name), typeid(Value), locate, mapper::FieldAccess<Value>());
}

// Either of the two may be nullptr. What is read for a property without a setter is dropped.
template <class T, class Getter, class Setter = std::nullptr_t>
void MapProperty(Type<T>& type, std::string name, Getter get, Setter set = nullptr) {
    mapper::Access access{.isProperty = true};
    if constexpr (!std::is_null_pointer_v<Getter>) {
        access.write = [get](void* record, JsonWriter& writer, int depth) {
            JsonMapper::WriteValue((static_cast<T*>(record)->*get)(), writer, depth);
        };
    }
    if constexpr (!std::is_null_pointer_v<Setter>) {
        access.read = []<class Base, class Param>(void (Base::*setter)(Param)) {
            return [setter](void* record, JsonReader& reader, int depth) {
                (static_cast<T*>(record)->*setter)(JsonMapper::ReadValue<std::remove_cvref_t<Param>>(reader, depth));
            };
        }(set);
    }
    type.Member(
        std::move(name), typeid(void), [](T& record) -> void* { return &record; }, std::move(access));
}

}  // namespace framework

#include "framework/json/json_mapper_values.h"
