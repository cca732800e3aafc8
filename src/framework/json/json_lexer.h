// Cuts JSON text into the symbols of its grammar.
#pragma once

#include <string>
#include <string_view>

namespace framework {

// Punctuation stands for itself, by its character code.
enum class ParserToken {
    Quote = '"',
    Comma = ',',
    Colon = ':',
    OpenArray = '[',
    CloseArray = ']',
    OpenObject = '{',
    CloseObject = '}',
    Number = 65537,
    True,
    False,
    Null,
    End = 65553,
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : rest(text) {}

    // End when the text runs out, even in the middle of a token.
    ParserToken NextToken();
    // After a Number.
    std::string_view Number() const { return number; }
    // After a Quote: takes the rest of the string.
    std::string ReadString();

    [[noreturn]] static void ThrowUnfinished();

    bool allowComments = true;
    bool allowSingleQuotedStrings = true;

private:
    bool Accept(std::string_view characters);
    bool AcceptDigits();
    bool SkipComment();
    ParserToken ReadLiteral(std::string_view word, ParserToken token);
    ParserToken ReadNumber();
    char16_t ReadEscape();
    ParserToken EndOrFail() const;
    [[noreturn]] void Fail() const;

    std::string_view rest;
    std::string_view number;
    char quote = '"';
};

}  // namespace framework
