/*
 * Walks a format string from left to right, copying plain bytes, turning doubled braces into
 * single ones and passing what stands between single braces to ItemText. There the item is split
 * into index, width and style, the chosen argument is turned into text, and the result is padded.
 * A number with a style goes through ParseStyle, which reduces each notation to one NumberStyle,
 * and then StyledNumber, which takes its separators from the current culture. A piece that does
 * not fit ends the whole call with FormatError, so no half-filled text is returned.
 */
#include "framework/text/composite_format.h"

#include <fmt/format.h>

#include <algorithm>

namespace framework {
namespace {

struct NumberStyle {
    // The least number of digits, filled up with zeros: 7 under "00" becomes "07". A picture
    // without a 0 here gives 0, which StyledNumber raises to 1.
    int wholeDigits = 1;
    int decimals = 0;
    int optionalDecimals = 0;  // How many of the decimals are dropped when they are zero.
    bool grouped = false;
    bool percent = false;
};

// Being noreturn lets the default case in ParseStyle end without a value.
[[noreturn]] void Refuse(std::string_view piece) {
    throw FormatError(fmt::format("The text's format does not fit its values: {}", piece));
}

NumberStyle ParseStyle(std::string_view style) {
    // Made of these characters alone, the style is a picture; otherwise it is a letter with
    // digits. An empty style would end here too, so the code below can count on a first character.
    if (style.find_first_not_of("0#.,%") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        // Keeps the point and any percent sign, which the counts ignore: "0.0#" gives two
        // decimals, one of them optional.
        const std::string_view fraction = style.substr(whole.size());
        const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
        return {.wholeDigits = count(whole, '0'),
                .decimals = count(fraction, '0') + count(fraction, '#'),
                .optionalDecimals = count(fraction, '#'),
                .grouped = count(whole, ',') > 0,
                .percent = style.ends_with('%')};
    }
    const std::optional<int> digits = ParseInt(style.substr(1));
    // At most two digits may follow the letter, so "D123" and "Fx" are refused, while a bare
    // letter takes its default below.
    if (style.size() > 3 || (style.size() > 1 && digits.value_or(-1) < 0)) Refuse(style);
    switch (style.front()) {
        case 'D':
        case 'd': return {.wholeDigits = digits.value_or(1)};
        case 'F':
        case 'f': return {.decimals = digits.value_or(2)};
        case 'N':
        case 'n': return {.decimals = digits.value_or(2), .grouped = true};
        case 'P':
        case 'p': return {.decimals = digits.value_or(2), .grouped = true, .percent = true};
        default: Refuse(style);
    }
}

std::string StyledNumber(long double number, const NumberStyle& style) {
    const Culture& culture = Culture::Current();
    // A percentage moves two more places: 0.125 under "P1" is scaled by 1000 to 125, then split
    // into "12" and "5" for "12.5%".
    const long double scale = std::pow(10.0L, style.decimals + (style.percent ? 2 : 0));
    const long double units = std::round(std::abs(number) * scale);
    // Padding to at least one whole digit plus the decimals keeps the split below within the
    // string: 0.05 under "F2" is 5 units, written "005" and split into "0" and "05".
    const std::string digits = fmt::format("{:0{}.0f}", units, std::max(style.wholeDigits, 1) + style.decimals);

    std::string text = digits.substr(0, digits.size() - style.decimals);
    std::string fraction = digits.substr(text.size());
    for (int i = 0; i < style.optionalDecimals && fraction.ends_with('0'); ++i) fraction.pop_back();
    // Works from the right, so an insertion never shifts the places still to come: 1234567 is cut
    // at 4, then at 1.
    for (auto end = std::ssize(text) - 3; style.grouped && end > 0; end -= 3) text.insert(end, culture.groupSeparator);
    if (!fraction.empty()) text += culture.decimalSeparator + fraction;
    // The sign is left out when the number rounds to zero, so -0.001 under "F2" is not shown as a
    // negative zero.
    return (number < 0 && units > 0 ? "-" : "") + text + (style.percent ? "%" : "");
}

// Text ignores its style, and a number without one never reaches the culture's grouping here.
std::string ValueText(const FormatArg& arg, std::string_view style) {
    const auto write = [&]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
            return value;
        } else if constexpr (std::integral<T>) {
            return style.empty() ? std::to_string(value) : StyledNumber(value, ParseStyle(style));
        } else {
            // Infinity and NaN have no digits to split, so they skip the style.
            return style.empty() || !std::isfinite(value) ? NumberText(value) : StyledNumber(value, ParseStyle(style));
        }
    };
    return std::visit(write, arg.value);
}

// Cuts the text at the first separator and gives what followed it.
std::string_view CutAt(std::string_view& text, char separator) {
    const size_t position = text.find(separator);
    if (position == std::string_view::npos) return {};
    const std::string_view tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

std::string ItemText(std::string_view item, std::span<const FormatArg> args) {
    std::string_view indexText = item;
    // The style is cut off first, because a picture may hold a comma of its own: in "{0:0,0}" it
    // is no width.
    const std::string_view style = CutAt(indexText, ':');
    const std::string_view widthText = CutAt(indexText, ',');
    const int index = ParseInt(indexText).value_or(-1);
    const std::optional<int> width = widthText.empty() ? 0 : ParseInt(widthText);
    if (index < 0 || index >= std::ssize(args) || !width) Refuse(fmt::format("{{{}}}", item));

    const std::string text = ValueText(args[index], style);
    // A negative width aligns to the left. It is widened before the minus, since the smallest int
    // has no positive counterpart.
    return *width < 0 ? fmt::format("{:<{}}", text, -std::int64_t{*width}) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    while (!format.empty()) {
        size_t taken = 1;
        // Doubled braces must be tested before items: "{{0}}" gives "{0}" and uses no argument.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            taken = 2;
        } else if (format.front() == '{' || format.front() == '}') {
            const size_t close = format.find('}');
            // Position 0 means a closing brace with no opening one; no position means an item that
            // never ends.
            if (close == 0 || close == std::string_view::npos) Refuse(format);
            text += ItemText(format.substr(1, close - 1), args);
            taken = close + 1;
        } else {
            text += format.front();
        }
        format.remove_prefix(taken);
    }
    return text;
}

}  // namespace framework
