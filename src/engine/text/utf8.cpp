/*
 * Converts between UTF-8 and code points, one code point at a time. Decode and IsWellFormed step
 * through the bytes with Next, and Encode builds its string with Append. Input that is not valid
 * raises no error but becomes Replacement, in both directions.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

// The lowest code point that needs each number of continuation bytes.
constexpr std::array<char32_t, 4> Lowest{0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

// The offset must lie inside the text. After a malformed sequence it has moved by one byte only,
// so reading resumes at the very next byte.
char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;

    // A lead of 0xE4 starts with three one bits, so two bytes follow. A stray continuation byte
    // gives 0 and is refused.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || offset + following > text.size()) return Replacement;

    char32_t codePoint = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: 0xC0 0x80 would decode to 0, which needs no continuation byte.
    if (codePoint < Lowest[following] || !IsScalar(codePoint)) return Replacement;
    offset += following;
    return codePoint;
}

bool IsWellFormed(std::string_view text) {
    constexpr std::string_view ReplacementBytes = "\xEF\xBF\xBD";
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // A Replacement that is really spelled out in the text is well formed, so its bytes are
        // compared.
        if (Next(text, offset) == Replacement && text.substr(start, ReplacementBytes.size()) != ReplacementBytes) {
            return false;
        }
    }
    return true;
}

void Append(std::string& text, char32_t codePoint) {
    constexpr std::array<char32_t, 4> LeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    if (!IsScalar(codePoint)) codePoint = Replacement;

    std::size_t following = 3;
    while (codePoint < Lowest[following]) --following;
    // U+4E2D has two following bytes and becomes 0xE4 0xB8 0xAD.
    text += static_cast<char>(LeadMarks[following] | codePoint >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

}  // namespace engine::utf8
