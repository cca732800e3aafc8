// Fills a translated text such as "{0} of {1}" with values, written by the current culture.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "framework/common/number_text.h"

namespace framework {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FormatArg {
    FormatArg(std::same_as<bool> auto flag) : value(BoolText(flag)) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArg(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : value(number) {}
    FormatArg(const std::convertible_to<std::string_view> auto& text) : value(std::string(text)) {}

    std::variant<std::string, std::int64_t, float, double> value;
};

// An item is {index}, {index,width} or {index:style}, and "{{" and "}}" stand for braces. A number's style is Dn (at
// least n digits), Fn (n decimals), Nn (and grouped), Pn (as a percentage) or a picture such as "00" or "0.##".
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);

}  // namespace framework
