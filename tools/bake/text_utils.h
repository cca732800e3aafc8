// Small text helpers for the source formats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Keeps empty parts, so that lines keep their numbers.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Words(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);

/// Throws unless the whole word is a number.
double ParseNumber(const std::string& word);

}  // namespace bake
