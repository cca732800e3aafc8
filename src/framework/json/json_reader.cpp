/*
 * Turns JSON text into tokens with one symbol of lookahead. Read consumes what `next` holds, sets
 * `token` and `value`, then advances, so the end of the input is known before the following call.
 * The stack `open` tells whether an array or an object surrounds the reader, and the previous
 * token tells whether a colon, a comma or neither must come first. A symbol out of place goes to
 * Fail.
 */
#include "framework/json/json_reader.h"

#include <fmt/format.h>

#include <utility>

#include "framework/common/number_text.h"

namespace framework {
namespace {

std::string NameOf(ParserToken symbol) {
    switch (symbol) {
        case ParserToken::Number: return "Number";
        case ParserToken::True: return "True";
        case ParserToken::False: return "False";
        case ParserToken::Null: return "Null";
        default: return std::to_string(static_cast<int>(symbol));
    }
}

}  // namespace

bool JsonReader::Read() {
    const JsonToken previous = std::exchange(token, JsonToken::None);
    value = {};
    if (!next) Advance();
    if (EndOfInput()) return false;

    if (!open.empty()) {
        ReadInContainer(previous);
    } else if (next == ParserToken::OpenArray || next == ParserToken::OpenObject) {
        ReadValue();
    } else {
        Fail();
    }
    Advance();
    return true;
}

void JsonReader::Close() {
    // With `next` at End, Read returns false at once, and an empty `open` makes EndOfJson true as
    // well.
    next = ParserToken::End;
    open.clear();
}

void JsonReader::ReadInContainer(JsonToken previous) {
    if (previous == JsonToken::PropertyName) {
        Expect(ParserToken::Colon);
        return ReadValue();
    }
    const bool inArray = open.back() == ParserToken::CloseArray;
    // The closing bracket is tested before the comma, so [] and {} pass, while a comma right
    // before the bracket fails: after it only a value or a quote is accepted.
    if (next == open.back()) {
        token = inArray ? JsonToken::ArrayEnd : JsonToken::ObjectEnd;
        return open.pop_back();
    }
    if (previous != JsonToken::ArrayStart && previous != JsonToken::ObjectStart) Expect(ParserToken::Comma);
    if (inArray) return ReadValue();

    if (next != ParserToken::Quote) Fail();
    token = JsonToken::PropertyName;
    value = lexer.ReadString();
}

void JsonReader::ReadValue() {
    switch (*next) {
        case ParserToken::OpenArray:
            token = JsonToken::ArrayStart;
            open.push_back(ParserToken::CloseArray);
            break;
        case ParserToken::OpenObject:
            token = JsonToken::ObjectStart;
            open.push_back(ParserToken::CloseObject);
            break;
        case ParserToken::Quote:
            token = JsonToken::String;
            value = lexer.ReadString();
            break;
        case ParserToken::True:
        case ParserToken::False:
            token = JsonToken::Boolean;
            value = next == ParserToken::True;
            break;
        case ParserToken::Null: token = JsonToken::Null; break;
        case ParserToken::Number: ClassifyNumber(lexer.Number()); break;
        default: Fail();
    }
    // The container just pushed counts, so the outermost one is checked at depth 1.
    CheckJsonDepth(open.size());
}

// A number takes the narrowest storage that holds it.
void JsonReader::ClassifyNumber(std::string_view text) {
    const auto take = [&](JsonToken kind, const auto& number) {
        if (number) {
            token = kind;
            value = *number;
        }
        return number.has_value();
    };
    // 12 is whole and becomes Int, 3000000000 does not fit a 32-bit int and becomes Long, and 1e3
    // has an exponent and so is tried as Float.
    const bool isWhole = text.find_first_of(".eE") == std::string_view::npos;
    const bool taken = isWhole ? take(JsonToken::Int, ParseInt(text)) || take(JsonToken::Long, ParseLong(text))
                               : take(JsonToken::Float, ParseFloat(text, InvariantCulture));
    // Text that these refuse is tried as Double, and becomes Int 0 if that refuses it too.
    if (!taken && !take(JsonToken::Double, ParseDouble(text, InvariantCulture))) take(JsonToken::Int, std::optional(0));
}

void JsonReader::Expect(ParserToken symbol) {
    if (next != symbol) Fail();
    Advance();
}

void JsonReader::Advance() {
    next = lexer.NextToken();
    // Input that stops inside a container is refused here, so the other methods need not test for
    // End.
    if (EndOfInput() && !open.empty()) Lexer::ThrowUnfinished();
}

void JsonReader::Fail() const {
    throw JsonException(fmt::format("Invalid token '{}' in input string", NameOf(*next)));
}

}  // namespace framework
