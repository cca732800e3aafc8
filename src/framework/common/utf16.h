// Our text is UTF-8, but JSON escapes and the URL cache's file names are defined on UTF-16 code units.
#pragma once

#include <string>
#include <string_view>

namespace framework {

// Malformed bytes become U+FFFD. A surrogate without its partner survives the round trip.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace framework
