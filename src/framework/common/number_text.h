// Numbers to and from text by the conventions of a culture. The C locale is never consulted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "framework/common/uses_engine.h"

namespace framework {

struct Culture {
    std::string_view name = "en-US";
    char decimalSeparator = '.';
    std::string_view groupSeparator = ",";

    // The culture of the player's language.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

inline constexpr Culture InvariantCulture;

// At most 7 (float) or 15 (double) significant digits: "0.25", "1E-05".
std::string NumberText(float value, const Culture& culture = Culture::Current());
std::string NumberText(double value, const Culture& culture = Culture::Current());
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// All of these allow white space around the text, and give nothing for a value that is out of range.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Current());
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Current());

bool EqualIgnoreCase(std::string_view a, std::string_view b);

}  // namespace framework
