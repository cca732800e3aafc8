/*
 * Cuts, searches and rewrites text byte by byte, without the locale. Split, Words and Trim return
 * views into the caller's characters, which must outlive the results, while ReplaceAll works on a
 * string of its own.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Each separator ends one part and the push after the loop adds the rest: "a,,b" gives "a", ""
    // and "b", and an empty text gives one empty part.
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
        // Only the word itself goes; the Trim in the loop's condition takes the white space behind
        // it.
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Stepping over the inserted text keeps a change of "a" to "aa" from matching its own output
    // for ever. An empty from would match at every position, so it leaves the text as it is.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool HasScheme(std::string_view address, std::string_view scheme) {
    // ASCII only, whatever the C locale says.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The size test must come first, since substr throws when it starts past the end.
    return address.size() >= scheme.size() && address.substr(scheme.size()).starts_with("://") &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower, lower);
}

}  // namespace engine
