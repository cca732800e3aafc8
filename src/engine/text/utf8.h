// Conversions between UTF-8, which every string in the game is, and code points.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

// Reads the code point at `offset` and moves past it. A malformed byte reads as `Replacement`.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
// No malformed byte anywhere.
bool IsWellFormed(std::string_view text);
std::string Encode(std::u32string_view codePoints);

}  // namespace engine::utf8
