// How the text of a template's attribute becomes a field's value. Specialise ValueParser to add a kind of field.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace engine {

// A mistake in the game's data.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

// `static T Parse(std::string_view)`, which throws ContentError.
template <class T>
struct ValueParser;

template <class T>
T ParseValue(std::string_view text) {
    return ValueParser<T>::Parse(text);
}

template <class T>
    requires std::is_arithmetic_v<T>
struct ValueParser<T> {
    static T Parse(std::string_view text) {
        if constexpr (std::same_as<T, bool>) {
            if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
            return text == "true";
        } else {
            const std::optional<T> number = ParseNumber<T>(text);
            if (!number) ThrowBadValue(text, "a number");
            return *number;
        }
    }
};

template <class Enum>
struct EnumName {
    std::string_view name;
    Enum value;
};

// An enumeration is written as its number, or by name when `EnumNames(Enum)` stands beside it and returns a range of
// EnumName.
template <class T>
    requires std::is_enum_v<T>
struct ValueParser<T> {
    static T Parse(std::string_view text) {
        if constexpr (requires { EnumNames(T{}); }) {
            for (const auto& [name, value] : EnumNames(T{})) {
                if (name == text) return value;
            }
        }
        const std::optional<int> number = ParseNumber<int>(text);
        if (!number) ThrowBadValue(text, "one of the field's choices");
        return static_cast<T>(*number);
    }
};

template <>
struct ValueParser<std::string> {
    static std::string Parse(std::string_view text) { return std::string(text); }
};

// "x y", or one number for both.
template <>
struct ValueParser<Vec2> {
    static Vec2 Parse(std::string_view text);
};

// "left top right bottom", "horizontal vertical", or one number for all.
template <>
struct ValueParser<Insets> {
    static Insets Parse(std::string_view text);
};

// "#RRGGBB" or "#RRGGBBAA".
template <>
struct ValueParser<Color> {
    static Color Parse(std::string_view text);
};

template <class T>
struct ValueParser<std::optional<T>> {
    static std::optional<T> Parse(std::string_view text) { return ParseValue<T>(text); }
};

// Separated by commas when there are any, else by spaces.
std::vector<std::string_view> ListItems(std::string_view text);

template <class T>
struct ValueParser<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text) {
        std::vector<T> values;
        for (std::string_view item : ListItems(text)) values.push_back(ParseValue<T>(item));
        return values;
    }
};

// A field that names something which is looked up later. The content check makes sure that it exists.
enum class AssetKind { Text, Sound, Template };

template <AssetKind Kind>
struct AssetName : std::string {
    using std::string::string;
    AssetName(std::string name) : std::string(std::move(name)) {}
};
using TextKey = AssetName<AssetKind::Text>;
using SoundPath = AssetName<AssetKind::Sound>;
using TemplatePath = AssetName<AssetKind::Template>;

// Notes the name on the template that is being compiled.
void NoteAssetName(AssetKind kind, std::string_view name);

template <AssetKind Kind>
struct ValueParser<AssetName<Kind>> {
    static AssetName<Kind> Parse(std::string_view text) {
        NoteAssetName(Kind, text);
        return std::string(text);
    }
};

}  // namespace engine
