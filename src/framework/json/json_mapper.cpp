/*
 * Does the part of the mapping that needs no templates: it walks a record's described fields,
 * keeps the tables of custom converters, and handles dates and errors. WriteMembers and ReadMember
 * both ask AccessOf how a field is written or read, and the functions they get call back into
 * JsonMapper::WriteValue and ReadValue, which is how nested records recurse.
 */
#include "framework/json/json_mapper.h"

#include <fmt/chrono.h>

#include <ctime>

namespace framework {
namespace {

using mapper::Access;

template <class... Scalars>
std::map<std::type_index, Access> AccessesOf() {
    return {{typeid(Scalars), mapper::FieldAccess<Scalars>()}...};
}

// Null for a field that only templates can set, such as a reference or an event.
const Access* AccessOf(const FieldInfo& field) {
    static const auto plain =
        AccessesOf<bool, int, unsigned, std::int64_t, std::uint64_t, float, double, std::string>();
    // An Access attached to the field wins over the table of plain types. The returned pointer
    // leads into the field or into the static table, so it must not outlive the field.
    if (const auto* own = std::any_cast<Access>(&field.annotation)) return own;
    const auto found = plain.find(field.valueType);
    return found == plain.end() ? nullptr : &found->second;
}

void SkipValue(JsonReader& reader) {
    // Counts open brackets. For [1,[2]] the count goes 1, 1, 2, 2, 1, 0 and the reader stops on
    // the last bracket; a scalar leaves it at 0 and the reader does not move.
    int open = 0;
    do {
        const JsonToken token = reader.Token();
        if (token == JsonToken::ArrayStart || token == JsonToken::ObjectStart) ++open;
        if (token == JsonToken::ArrayEnd || token == JsonToken::ObjectEnd) --open;
    } while (open > 0 && reader.Read());
}

}  // namespace

JsonMapper::Table& JsonMapper::Exporters() {
    // Created on first use, so that registering from another file's static initializer works.
    static Table table;
    return table;
}

JsonMapper::Table& JsonMapper::Importers() {
    static Table table;
    return table;
}

void JsonMapper::WriteMembers(const TypeInfo& type, const void* record, JsonWriter& writer, int depth) {
    writer.WriteObjectStart();
    // Two passes: properties first, then fields, each in the order of description. A property
    // without a getter has no `write` and is left out.
    for (const bool properties : {true, false}) {
        for (const FieldInfo& field : type.fields) {
            const Access* access = AccessOf(field);
            if (!access || !access->write || access->isProperty != properties) continue;
            writer.WritePropertyName(field.name);
            access->write(field.address(const_cast<void*>(record)), writer, depth);
        }
    }
    writer.WriteObjectEnd();
}

void JsonMapper::ReadMember(const TypeInfo& type, const std::type_info& id, void* record, const std::string& name,
                            JsonReader& reader, int depth) {
    const FieldInfo* field = type.FindField(name);
    const Access* access = field ? AccessOf(*field) : nullptr;
    if (access && access->read) return access->read(field->address(record), reader, depth);
    // A member that has an Access but no `read` is skipped silently; one without any Access is an
    // error unless the reader allows it.
    if (!access && !reader.skipNonMembers)
        throw JsonException(fmt::format("The type {} doesn't have the property '{}'", TypeName(id), name));
    SkipValue(reader);
}

std::string mapper::DateText(JsonDateTime time) {
    // gmtime applies no time zone, and ParseDate's timegm is its inverse, so a date keeps its
    // value both ways: 0 seconds is "01/01/1970 00:00:00".
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count())));
}

std::optional<JsonDateTime> mapper::ParseDate(const std::string& text) {
    for (const char* format : {"%m/%d/%Y %H:%M:%S", "%m/%d/%Y", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm parts{};
        const char* rest = strptime(text.c_str(), format, &parts);
        // A format counts only if it uses up the whole text. "01/31/2027" fails the first format
        // for want of a time and matches the second, with the time left at the zeros of `parts`.
        if (rest && *rest == '\0') return JsonDateTime(std::chrono::seconds(timegm(&parts)));
    }
    return std::nullopt;
}

void mapper::ThrowCannotAssign(const JValue& value, const std::type_info& from, const std::type_info& to) {
    throw JsonException(fmt::format("Can't assign value '{}' (type {}) to type {}", JToken::FromValue(value).ToString(),
                                    TypeName(from), TypeName(to)));
}

void mapper::ThrowAbout(const std::type_info& type, std::string_view message) {
    // fmt::runtime is needed because the message is a parameter, not a constant; its one {}
    // receives the type's name.
    throw JsonException(fmt::format(fmt::runtime(message), TypeName(type)));
}

}  // namespace framework
