/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. ToUtf16 takes code points off
 * the front of the text with TakeCodePoint and splits those from 0x10000 up into surrogate pairs;
 * ToUtf8 joins such pairs and writes the result with AppendCodePoint. Neither reports an error:
 * malformed UTF-8 turns into the replacement character, and a lone surrogate passes through as an
 * ordinary three-byte code point.
 */
#include "framework/common/utf16.h"

#include <bit>

namespace framework {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

// Each half of the surrogate range is a block of 0x400 units: 0xD800 to 0xDBFF for high ones,
// 0xDC00 to 0xDFFF for low ones.
bool IsIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + 0x400;
}

// Not the engine's UTF-8 codec: that one refuses surrogates, but a JSON escape can leave a lone one in our text, and
// it has to be written out again as it came in.
char32_t TakeCodePoint(std::string_view& text) {
    // The text must not be empty here, which the loop in ToUtf16 ensures. The lead byte is removed
    // before it is judged, so every call consumes something and that loop ends.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for a
    // longer sequence. A single one marks a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // Keeps the payload bits of the lead byte. For 0xE2 the length is 3, the mask is 0x0F and 2
    // remains.
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text and starts the next code point:
        // 0xC3 0x41 gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a code point written in more bytes than it needs, and one beyond Unicode: 0xC0 0x80
    // decodes to 0, below the 0x80 that two bytes require, and 0xF4 0x90 0x80 0x80 gives 0x110000.
    // Surrogates are deliberately let through.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, FirstPaired};
    return code < SmallestOfLength[length] || code > LastCodePoint ? Replacement : code;
}

void AppendCodePoint(std::string& text, char32_t code) {
    constexpr char32_t LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead, which also selects the lead's mark. U+20AC has two, so the
    // lead is 0xE0 | 2 = 0xE2, and the loop adds 0x82 and 0xAC.
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= FirstPaired);
    text += static_cast<char>(LeadMarks[trailing] | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < FirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes 0xD83D 0xDE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200.
            // The low half needs no subtraction, because 0x10000 has no bits there.
            units += static_cast<char16_t>(FirstHighSurrogate + ((code - FirstPaired) >> 10));
            units += static_cast<char16_t>(FirstLowSurrogate + (code & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // Only a high unit directly followed by a low one is joined; the size test keeps a high
        // unit at the very end from reading past it. The increment inside the sum consumes the low
        // unit, so the loop does not write it again.
        if (IsIn(FirstHighSurrogate, code) && i + 1 < units.size() && IsIn(FirstLowSurrogate, units[i + 1])) {
            code = FirstPaired + ((code - FirstHighSurrogate) << 10) + (units[++i] - FirstLowSurrogate);
        }
        AppendCodePoint(text, code);
    }
    return text;
}

}  // namespace framework
