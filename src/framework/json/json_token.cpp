/*
 * Builds JToken trees from a JsonReader, converts their values, and writes them out through a
 * JsonWriter. A token holds its kind, name, value and children in a shared JNode. Reading a token
 * comes in three strengths: the Get methods give nullopt on the wrong kind, the As methods turn
 * that into an exception through Require, and the Opt methods give a fallback.
 */
#include <fmt/format.h>

#include "framework/common/number_text.h"
#include "framework/json/json_node.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"

namespace framework {
namespace {

constexpr std::string_view TypeNames[] = {"None", "Null", "Bool", "Number", "String", "Object", "Array"};

template <class Target>
std::optional<Target> NumberOf(const JNode& node) {
    if (node.type != JType::Number) return std::nullopt;
    const auto convert = []<class Source>(const Source& value) -> Target {
        // std::visit needs this to compile for text too, which cannot be cast to a number.
        if constexpr (!std::is_arithmetic_v<Source>) {
            return 0;
        } else if constexpr (std::integral<Target> && std::floating_point<Source>) {
            // A plain cast is undefined for a real that does not fit the integer type, so this
            // case goes through Truncate.
            return Truncate<Target>(value);
        } else {
            return static_cast<Target>(value);
        }
    };
    return std::visit(convert, node.value);
}

struct PlainText {
    std::string operator()(bool value) const { return BoolText(value); }
    std::string operator()(std::integral auto value) const { return std::to_string(value); }
    std::string operator()(std::floating_point auto value) const { return NumberText(value); }
    std::string operator()(const std::string& value) const { return value; }
};

// Builds the node at which the reader stands. The reader has checked the grammar and bounds the depth.
JToken Build(JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::Null: return nullptr;
        case JsonToken::ArrayStart: {
            // Build starts on the first token of a value and returns on its last, so the next Read
            // here yields the following item or the closing bracket.
            JArray array;
            while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) array.Add(Build(reader));
            return array;
        }
        case JsonToken::ObjectStart: {
            JObject object;
            while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
                // Copied, because the next Read overwrites the reader's value.
                const auto name = std::get<std::string>(reader.Value());
                reader.Read();
                object.Set(name, Build(reader));
            }
            return object;
        }
        default: return JToken::FromValue(reader.Value());
    }
}

std::string WriteText(const JToken& token, bool pretty) {
    JsonWriter writer;
    writer.prettyPrint = pretty;
    token.Write(writer);
    return writer.ToString();
}

}  // namespace

JToken::JToken() : JToken(JNode{}) {}
JToken::JToken(std::nullptr_t) : JToken(JNode{.type = JType::Null}) {}
JToken::JToken(JNode contents) : node(std::make_shared<JNode>(std::move(contents))) {}
// The name ends up in the message of ThrowWrongKind: AsInt on a JNone named price reports Try to
// do AsInt() on None token! (name="price").
JNone::JNone(std::string_view name) : JToken(JNode{.name = std::string(name)}) {}
JNull::JNull(std::string_view name) : JToken(JNode{.type = JType::Null, .name = std::string(name)}) {}

JToken JToken::FromValue(JValue value) {
    const JType type = std::holds_alternative<bool>(value)          ? JType::Bool
                       : std::holds_alternative<std::string>(value) ? JType::String
                                                                    : JType::Number;
    return JToken(JNode{.type = type, .value = std::move(value)});
}

// Takes only the first document of the text. Without one it returns a None token, and a bare value
// such as 5 raises JsonException, because the reader accepts just an object or an array at the top
// level.
JToken JToken::Parse(std::string_view text) {
    JsonReader reader(text);
    return reader.Read() ? Build(reader) : JToken();
}

// The fallback stands in for malformed text only; text without a document does not throw and so
// yields a None token.
JToken JToken::OptParse(std::string_view text, const JToken& fallback) {
    try {
        return Parse(text);
    } catch (const JsonException&) {
        return fallback;
    }
}

std::string JToken::Name() const {
    return node->name;
}
JType JToken::Type() const {
    return node->type;
}

void JToken::ThrowWrongKind(std::string_view operation) const {
    throw JInvalidTypeException(fmt::format(R"(Try to do {}() on {} token! (name="{}"))", operation,
                                            TypeNames[static_cast<int>(Type())], node->name));
}

template <class T>
T JToken::Require(std::optional<T> value, std::string_view operation) const {
    if (!value) ThrowWrongKind(operation);
    return *std::move(value);
}

JValue JToken::AsValue() const {
    return Require(GetValue(), "AsValue");
}
bool JToken::AsBool() const {
    return Require(GetBool(), "AsBool");
}
int JToken::AsInt() const {
    return Require(GetInt(), "AsInt");
}
std::int64_t JToken::AsLong() const {
    return Require(GetLong(), "AsLong");
}
float JToken::AsFloat() const {
    return Require(GetFloat(), "AsFloat");
}
double JToken::AsDouble() const {
    return Require(GetDouble(), "AsDouble");
}
std::string JToken::AsString() const {
    return Require(GetString(), "AsString");
}
JCollection JToken::AsCollection() const {
    return Require(GetCollection(), "AsCollection");
}
JArray JToken::AsArray() const {
    return Require(GetArray(), "AsArray");
}
JObject JToken::AsObject() const {
    return Require(GetObject(), "AsObject");
}

std::optional<JValue> JToken::GetValue() const {
    return IsValue() ? std::optional(node->value) : std::nullopt;
}
std::optional<int> JToken::GetInt() const {
    return NumberOf<int>(*node);
}
std::optional<std::int64_t> JToken::GetLong() const {
    return NumberOf<std::int64_t>(*node);
}
std::optional<float> JToken::GetFloat() const {
    return NumberOf<float>(*node);
}
std::optional<double> JToken::GetDouble() const {
    return NumberOf<double>(*node);
}

std::optional<bool> JToken::GetBool() const {
    if (!IsBool()) return std::nullopt;
    return std::get<bool>(node->value);
}

std::optional<std::string> JToken::GetString() const {
    if (!IsString()) return std::nullopt;
    return std::get<std::string>(node->value);
}

std::optional<JCollection> JToken::GetCollection() const {
    if (!IsObject() && !IsArray()) return std::nullopt;
    return JCollection(*this, {});
}

std::optional<JArray> JToken::GetArray() const {
    if (!IsArray()) return std::nullopt;
    return JArray(*this, {});
}

std::optional<JObject> JToken::GetObject() const {
    if (!IsObject()) return std::nullopt;
    return JObject(*this, {});
}

JValue JToken::OptValue(const JValue& fallback) const {
    return GetValue().value_or(fallback);
}
// Text is parsed here, which GetBool and AsBool do not do; text that does not parse, or a token of
// another kind, gives the fallback. The number variants below follow the same pattern: the text
// "12" gives 12 from OptInt but an exception from AsInt.
bool JToken::OptBool(bool fallback) const {
    return (IsString() ? ParseBool(AsString()) : GetBool()).value_or(fallback);
}
int JToken::OptInt(int fallback) const {
    return (IsString() ? ParseInt(AsString()) : GetInt()).value_or(fallback);
}
std::int64_t JToken::OptLong(std::int64_t fallback) const {
    return (IsString() ? ParseLong(AsString()) : GetLong()).value_or(fallback);
}
float JToken::OptFloat(float fallback) const {
    return (IsString() ? ParseFloat(AsString()) : GetFloat()).value_or(fallback);
}
double JToken::OptDouble(double fallback) const {
    return (IsString() ? ParseDouble(AsString()) : GetDouble()).value_or(fallback);
}
// Unlike AsString, this also takes values that are not text, in the form that ToString gives them.
std::string JToken::OptString(std::string_view fallback) const {
    return IsValue() ? ToString() : std::string(fallback);
}
JCollection JToken::OptCollection() const {
    return OptCollection(JArray());
}
JCollection JToken::OptCollection(const JCollection& fallback) const {
    return GetCollection().value_or(fallback);
}
JArray JToken::OptArray() const {
    return OptArray(JArray());
}
JArray JToken::OptArray(const JArray& fallback) const {
    return GetArray().value_or(fallback);
}
JObject JToken::OptObject() const {
    return OptObject(JObject());
}
JObject JToken::OptObject(const JObject& fallback) const {
    return GetObject().value_or(fallback);
}

// Makes new nodes all the way down instead of sharing the old ones. A node's name is not copied
// with it: Set is handed the name of each member, and array items stay nameless.
JToken JToken::CopyAt(std::size_t depth) const {
    JToken copy(JNode{.type = node->type, .value = node->value});
    for (const JToken& child : node->children) {
        // Bounds the recursion; a node without children does not count as a level.
        CheckJsonDepth(depth);
        if (IsObject()) {
            // Pushing to `children` alone would leave the copy's `positions` empty, so members go
            // through Set.
            copy.Set(child.node->name, child.CopyAt(depth + 1));
        } else {
            copy.node->children.push_back(child.CopyAt(depth + 1));
        }
    }
    return copy;
}

// The writer bounds this recursion, as it checks the depth whenever a container opens.
void JToken::Write(JsonWriter& writer) const {
    if (IsObject()) {
        writer.WriteObjectStart();
        for (const JToken& member : node->children) {
            writer.WritePropertyName(member.node->name);
            member.Write(writer);
        }
        writer.WriteObjectEnd();
    } else if (IsArray()) {
        writer.WriteArrayStart();
        for (const JToken& item : node->children) item.Write(writer);
        writer.WriteArrayEnd();
    } else if (IsValue()) {
        std::visit([&](const auto& value) { writer.Write(value); }, node->value);
    } else {
        writer.WriteNull();
    }
}

// A bare value is turned into text here because the writer refuses one outside a container. Text
// comes back without quotes or escapes, whereas text inside an object or array is quoted.
std::string JToken::ToString() const {
    if (IsValue()) return std::visit(PlainText(), node->value);
    return IsValid() ? WriteText(*this, false) : "null";
}

// Needs an object or an array: the writer raises JsonException for a bare value or null at the top
// level.
std::string JToken::ToFormatString() const {
    return WriteText(*this, true);
}

// Objects and arrays are equal only when they share a node, so two parsed from the same text
// differ. Other tokens compare by type and stored alternative, which makes an Int 1 and a Long 1
// unequal. Names are ignored.
bool JToken::operator==(const JToken& other) const {
    if (node == other.node) return true;
    return Type() == other.Type() && !IsObject() && !IsArray() && node->value == other.node->value;
}

}  // namespace framework
