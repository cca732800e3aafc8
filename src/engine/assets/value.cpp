/*
 * Parses the attribute values that are made of several numbers or items, and reports bad text as a
 * ContentError.
 */
#include "engine/assets/value.h"

#include <fmt/format.h>

namespace engine {

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw ContentError(fmt::format("\"{}\" is not {}", text, expected));
}

std::vector<std::string_view> ListItems(std::string_view text) {
    // One comma makes spaces part of the items: "big red, blue" is two items, "big red blue"
    // three. The results are views into the text.
    if (text.find(',') == text.npos) return Words(text);
    std::vector<std::string_view> items = Split(text, ',');
    for (std::string_view& item : items) item = Trim(item);
    return items;
}

Vec2 ValueParser<Vec2>::Parse(std::string_view text) {
    const auto numbers = ParseValue<std::vector<float>>(text);
    if (numbers.empty() || numbers.size() > 2) ThrowBadValue(text, "one or two numbers");
    // With one number, front and back are the same element, so "3" gives 3, 3.
    return {numbers.front(), numbers.back()};
}

Insets ValueParser<Insets>::Parse(std::string_view text) {
    const auto n = ParseValue<std::vector<float>>(text);
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    if (n.empty() || n.size() > 2) ThrowBadValue(text, "one, two or four numbers");
    // "8 4" becomes 8, 4, 8, 4; three numbers were refused above.
    return {n.front(), n.back(), n.front(), n.back()};
}

Color ValueParser<Color>::Parse(std::string_view text) {
    const auto color = Color::FromHex(text);
    if (!color) ThrowBadValue(text, "a colour such as #FFC93C or #FFC93C80");
    return *color;
}

}  // namespace engine
