#include "framework/common/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace framework {
namespace {

Culture currentCulture;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view WithoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

std::string GeneralText(double value, int digits, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string text = fmt::format("{:.{}G}", value == 0 ? 0.0 : value, digits);
    std::ranges::replace(text, '.', culture.decimalSeparator);
    return text;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    return ParseNumber<Integer>(WithoutPlus(Trim(text)));
}

// The same number with a point and without group separators; empty when it holds a foreign character.
std::string ToInvariant(std::string_view text, const Culture& culture) {
    std::string plain;
    bool inWholePart = true;
    while (!text.empty()) {
        if (inWholePart && !plain.empty() && IsDigit(plain.back()) && text.starts_with(culture.groupSeparator)) {
            text.remove_prefix(culture.groupSeparator.size());
            continue;
        }
        const char c = ToLower(text.front());
        const bool isPoint = c == culture.decimalSeparator;
        if (!isPoint && !IsDigit(c) && c != 'e' && c != '+' && c != '-') return {};
        if (isPoint || c == 'e') inWholePart = false;
        plain += isPoint ? '.' : c;
        text.remove_prefix(1);
    }
    return plain;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, const Culture& culture) {
    const std::string plain = ToInvariant(WithoutPlus(Trim(text)), culture);
    Real value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::invalid_argument || end != plain.data() + plain.size()) return std::nullopt;
    if (error == std::errc()) return value;

    // from_chars does not say on which side the range was left. A stream refuses what is too large and rounds the rest.
    std::istringstream stream(plain);
    stream.imbue(std::locale::classic());
    return stream >> value ? std::optional(value) : std::nullopt;
}

}  // namespace

const Culture& Culture::Current() {
    return currentCulture;
}
void Culture::SetCurrent(const Culture& culture) {
    currentCulture = culture;
}

std::string NumberText(float value, const Culture& culture) {
    return GeneralText(value, 7, culture);
}
std::string NumberText(double value, const Culture& culture) {
    return GeneralText(value, 15, culture);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualIgnoreCase(Trim(text), "true")) return true;
    if (EqualIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseReal<float>(text, culture);
}
std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture);
}

bool EqualIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

}  // namespace framework
