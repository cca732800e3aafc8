/*
 * Splits JSON text into tokens by consuming the front of one string_view, `rest`, which is all the
 * position there is. NextToken skips white space and comments, then chooses by the first
 * character; the readers advance through Accept, which takes one character if it belongs to a
 * given set. A string comes in two steps: NextToken returns Quote and remembers which quote it
 * was, and ReadString must follow before the next token. The lexer holds views into the caller's
 * text, so that text has to outlive it.
 */
#include "framework/json/json_lexer.h"

#include <fmt/format.h>

#include <charconv>

#include "framework/common/utf16.h"
#include "framework/json/json_error.h"

namespace framework {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr std::string_view AfterNumber = ",]} \t\n\v\f\r";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view EscapeLetters = "\"'/\\bfnrt";
// Matches EscapeLetters position by position: 'n' is at index 6 there, and index 6 here is the
// line feed. Change both together.
constexpr std::string_view EscapeMeanings = "\"'/\\\b\f\n\r\t";

}  // namespace

ParserToken Lexer::NextToken() {
    while (Accept(WhiteSpace) || SkipComment()) {
    }
    if (rest.empty()) return ParserToken::End;

    const char first = rest.front();
    // The cast works because these tokens have their character's code as value.
    if (Accept(",:[]{}")) return static_cast<ParserToken>(first);
    if (Accept(allowSingleQuotedStrings ? "\"'" : "\"")) {
        quote = first;
        return ParserToken::Quote;
    }
    switch (first) {
        case 't': return ReadLiteral("true", ParserToken::True);
        case 'f': return ReadLiteral("false", ParserToken::False);
        case 'n': return ReadLiteral("null", ParserToken::Null);
        default: return ReadNumber();
    }
}

std::string Lexer::ReadString() {
    std::string text;
    // The string closes with the quote that opened it, so 'say "hi"' keeps its double quotes.
    while (!Accept({&quote, 1})) {
        if (rest.empty()) ThrowUnfinished();
        // A run of escapes is converted as a whole, because a surrogate pair is two of them.
        std::u16string escaped;
        while (Accept("\\")) escaped += ReadEscape();
        // No escape at the front: one byte is copied as it is, so a UTF-8 character passes through
        // byte by byte.
        if (escaped.empty()) {
            text += rest.front();
            rest.remove_prefix(1);
        } else {
            text += ToUtf8(escaped);
        }
    }
    return text;
}

bool Lexer::Accept(std::string_view characters) {
    if (rest.empty() || characters.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
}

bool Lexer::AcceptDigits() {
    bool any = false;
    while (Accept(Digits)) any = true;
    return any;
}

bool Lexer::SkipComment() {
    if (!allowComments || !Accept("/")) return false;
    const std::string_view closer = rest.starts_with('*') ? "*/" : "\n";
    if (!Accept("*/") && !rest.empty()) Fail();
    const size_t end = rest.find(closer);
    // A comment without its closer runs to the end of the text.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + closer.size());
    return true;
}

ParserToken Lexer::ReadLiteral(std::string_view word, ParserToken token) {
    for (const char& letter : word) {
        if (!Accept({&letter, 1})) return EndOrFail();
    }
    return token;
}

ParserToken Lexer::ReadNumber() {
    const std::string_view start = rest;
    Accept("-");
    // A leading zero stands alone: in "012" the 1 is left over and fails the check for what may
    // follow a number.
    if (!Accept("0") && !AcceptDigits()) return EndOrFail();
    if (Accept(".") && !AcceptDigits()) return EndOrFail();
    if (Accept("eE")) {
        const bool hasSign = Accept("+-");
        if (!AcceptDigits() && !hasSign) return EndOrFail();
    }
    if (!rest.empty() && AfterNumber.find(rest.front()) == std::string_view::npos) Fail();
    // What was consumed is the difference in length: from "-12.5,7" the rest is ",7", so the
    // number is the first 7 - 2 = 5 characters, "-12.5".
    number = start.substr(0, start.size() - rest.size());
    return ParserToken::Number;
}

char16_t Lexer::ReadEscape() {
    if (Accept("u")) {
        const char* const digits = rest.data();
        for (int i = 0; i < 4; ++i) {
            if (!Accept(HexDigits)) Fail();
        }
        unsigned unit = 0;
        // The result needs no check: exactly four hex digits were accepted, so "0041" gives 0x41,
        // and the largest value, 0xFFFF, fits a char16_t.
        std::from_chars(digits, rest.data(), unit, 16);
        return static_cast<char16_t>(unit);
    }
    // Remembered before Accept moves on; it is read only once Accept has found a character there.
    const char* const letter = rest.data();
    if (!Accept(EscapeLetters)) Fail();
    return static_cast<char16_t>(EscapeMeanings[EscapeLetters.find(*letter)]);
}

// Tells text that breaks off, such as "tru", from text that is wrong, such as "trux".
ParserToken Lexer::EndOrFail() const {
    if (!rest.empty()) Fail();
    return ParserToken::End;
}

void Lexer::Fail() const {
    if (rest.empty()) ThrowUnfinished();
    // UTF-8 continuation bytes have the form 10xxxxxx; counting them in puts the whole character
    // into the message, not its first byte.
    size_t length = 1;
    while (length < rest.size() && (rest[length] & 0xC0) == 0x80) ++length;
    throw JsonException(fmt::format("Invalid character '{}' in input string", rest.substr(0, length)));
}

void Lexer::ThrowUnfinished() {
    throw JsonException("Input doesn't evaluate to proper JSON text");
}

}  // namespace framework
