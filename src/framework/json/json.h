// The JSON tree that holds every table, saved record and message.
//
//     JObject record{{"Level", 3}, {"Items", itemIds}};
//     record.Set("Name", name);
//     for (const JToken& row : table) Add(row["Id"].AsInt(), row["Count"].OptInt(1));
//
// JToken, JObject and JArray are handles: copying one shares the node, and Copy() makes a tree of its own.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/json/json_error.h"

namespace framework {

class JArray;
class JCollection;
class JObject;
class JsonWriter;
class JToken;
struct JNode;

enum class JType { None, Null, Bool, Number, String, Object, Array };

using JValue = std::variant<bool, int, std::int64_t, float, double, std::string>;

// A record that can give its saved form.
template <class T>
concept IToJson = requires(const T& record) { record.ToJson(); };

template <class T>
concept JsonSequence =
    !std::derived_from<T, JToken> && !std::convertible_to<T, std::string_view> && std::ranges::range<T>;

class JToken {
public:
    JToken();  // A JNone.
    JToken(std::nullptr_t);
    JToken(std::same_as<bool> auto value) : JToken(FromValue(value)) {}
    JToken(int value) : JToken(FromValue(value)) {}
    JToken(std::int64_t value) : JToken(FromValue(value)) {}
    JToken(float value) : JToken(FromValue(value)) {}
    JToken(double value) : JToken(FromValue(value)) {}
    JToken(std::string text) : JToken(FromValue(std::move(text))) {}
    JToken(std::string_view text) : JToken(std::string(text)) {}
    JToken(const char* text) : JToken(text ? JToken(std::string(text)) : JToken(nullptr)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    JToken(Enum value) : JToken(static_cast<int>(value)) {}
    template <class T>
    JToken(const std::optional<T>& value) : JToken(value ? JToken(*value) : JToken(nullptr)) {}
    template <JsonSequence Sequence>
    JToken(const Sequence& items);

    // There is no move, so no handle is ever empty. `object["x"] = 1` would only rebind a temporary: use Set.
    JToken(const JToken&) = default;
    JToken& operator=(const JToken&) & = default;

    static JToken Create(const auto& value) { return JToken(value); }
    static JToken FromValue(JValue value);
    // An object or an array, or a JNone for text that holds no token.
    static JToken Parse(std::string_view text);
    static JToken OptParse(std::string_view text, const JToken& fallback = {});

    // The member name under which this node was last stored. Objects write a node under that name, so store a Copy()
    // of a node that already belongs to another object.
    std::string Name() const;
    JType Type() const;
    bool Is(JType type) const { return Type() == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }
    bool IsValid() const { return !IsNone() && !IsNull(); }
    bool IsValue() const { return IsBool() || IsNumber() || IsString(); }

    // These raise on anything but an object or an array. A missing member is a JNone; a missing element is an error.
    JToken operator[](std::string_view name) const;
    JToken operator[](int position) const;
    void Set(std::string_view name, const JToken& value);
    void Set(int position, const JToken& value);
    int Count() const;
    const JToken* begin() const;
    const JToken* end() const;

    // Walks a dotted path, "Cats.0.Name", and gives a JNone where it cannot go on.
    JToken Get(std::string_view path) const;

    // As… raises JInvalidTypeException on a node of another kind.
    JValue AsValue() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    JCollection AsCollection() const;
    JArray AsArray() const;
    JObject AsObject() const;
    template <class Enum>
    Enum AsEnum() const {
        return static_cast<Enum>(AsInt());
    }

    // Get… gives nothing for a node of another kind.
    std::optional<JValue> GetValue() const;
    std::optional<bool> GetBool() const;
    std::optional<int> GetInt() const;
    std::optional<std::int64_t> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<std::string> GetString() const;
    std::optional<JCollection> GetCollection() const;
    std::optional<JArray> GetArray() const;
    std::optional<JObject> GetObject() const;

    // Opt… gives the fallback for a node of another kind, and is the only family that converts to and from text.
    JValue OptValue(const JValue& fallback) const;
    bool OptBool(bool fallback = false) const;
    int OptInt(int fallback = 0) const;
    std::int64_t OptLong(std::int64_t fallback = 0) const;
    float OptFloat(float fallback = 0) const;
    double OptDouble(double fallback = 0) const;
    std::string OptString(std::string_view fallback = {}) const;
    JCollection OptCollection() const;
    JCollection OptCollection(const JCollection& fallback) const;
    JArray OptArray() const;
    JArray OptArray(const JArray& fallback) const;
    JObject OptObject() const;
    JObject OptObject(const JObject& fallback) const;
    template <class Enum>
    Enum OptEnum(Enum fallback) const {
        return static_cast<Enum>(OptInt(static_cast<int>(fallback)));
    }

    JToken Copy() const { return CopyAt(1); }
    void Write(JsonWriter& writer) const;
    // Compact JSON for an object or an array; a value gives its plain text, unquoted.
    std::string ToString() const;
    std::string ToFormatString() const;

    // Values are equal by storage type and value (1 is not 1.0f); objects and arrays only to themselves.
    bool operator==(const JToken& other) const;

protected:
    explicit JToken(JNode contents);
    std::shared_ptr<JNode> node;

private:
    JToken CopyAt(std::size_t depth) const;
    std::span<const JToken> Children(std::string_view operation) const;
    [[noreturn]] void ThrowWrongKind(std::string_view operation) const;
    template <class T>
    T Require(std::optional<T> value, std::string_view operation) const;
};

// Nothing is there: a missing member, or a path that leads nowhere.
class JNone : public JToken {
public:
    explicit JNone(std::string_view name = {});
};

// An explicit null.
class JNull : public JToken {
public:
    explicit JNull(std::string_view name = {});
};

// An object or an array.
class JCollection : public JToken {
protected:
    friend JToken;
    struct Checked {};
    JCollection(const JToken& token, Checked) : JToken(token) {}
    explicit JCollection(JNode contents);
};

// Named members, in the order in which their names were first stored.
class JObject : public JCollection {
public:
    JObject();
    JObject(std::initializer_list<std::pair<std::string_view, JToken>> members);

    static std::optional<JObject> Parse(std::string_view text) { return JToken::Parse(text).GetObject(); }
    static JObject OptParse(std::string_view text, const JObject& fallback = {}) {
        return JToken::OptParse(text).OptObject(fallback);
    }

    void Add(std::string_view name, const JToken& value) { Set(name, value); }
    void Remove(std::string_view name);
    void Clear();
    std::vector<std::string> Keys() const;

    JObject Copy() const { return JToken::Copy().AsObject(); }
    // Lays copies of the other's members over this object's; objects and arrays that both hold are merged in turn.
    JObject& Merge(const JObject& other);
    JObject ToJson() const { return *this; }

private:
    friend JToken;
    JObject(const JToken& token, Checked checked) : JCollection(token, checked) {}
};

class JArray : public JCollection {
public:
    JArray();
    JArray(std::initializer_list<JToken> items);
    template <JsonSequence Sequence>
    explicit JArray(const Sequence& items) : JArray() {
        for (const auto& item : items) Add(item);
    }

    static std::optional<JArray> Parse(std::string_view text) { return JToken::Parse(text).GetArray(); }
    static JArray OptParse(std::string_view text, const JArray& fallback = {}) {
        return JToken::OptParse(text).OptArray(fallback);
    }

    // The saved forms of records, or of pointers to records.
    static JArray From(const std::ranges::range auto& records) {
        JArray array;
        for (const auto& record : records) {
            if constexpr (IToJson<decltype(record)>) {
                array.Add(record.ToJson());
            } else {
                array.Add(record->ToJson());
            }
        }
        return array;
    }

    // `ids.ToList(&JToken::AsInt)`, `rows.ToList(Row::FromJson)`.
    template <class Convert>
    auto ToList(Convert convert) const {
        std::vector<std::decay_t<std::invoke_result_t<Convert&, const JToken&>>> list;
        for (const JToken& item : *this) list.push_back(std::invoke(convert, item));
        return list;
    }

    std::optional<JToken> First() const;
    std::optional<JToken> Last() const;
    int IndexOf(const JToken& item) const;
    bool Contains(const JToken& item) const { return IndexOf(item) >= 0; }

    void Add(const JToken& item) { Insert(Count(), item); }
    void Insert(int position, const JToken& item);
    void RemoveAt(int position);
    bool Remove(const JToken& item);
    void Clear();

    JArray Copy() const { return JToken::Copy().AsArray(); }
    // Position by position, as JObject::Merge goes name by name.
    JArray& Merge(const JArray& other);

private:
    friend JToken;
    JArray(const JToken& token, Checked checked) : JCollection(token, checked) {}
};

template <JsonSequence Sequence>
JToken::JToken(const Sequence& items) : JToken(static_cast<const JToken&>(JArray(items))) {}

}  // namespace framework
