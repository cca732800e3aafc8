// Splitting and number parsing that never depend on the C locale.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A map that can be searched with a string_view.
template <class T>
using StringMap = std::map<std::string, T, std::less<>>;

// Keeps empty parts.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Whether an address begins with "scheme://"; a scheme is matched in any case.
bool HasScheme(std::string_view address, std::string_view scheme);

// None unless the whole text is a number of that type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace engine
