// Reads JSON text as a stream of tokens. Comments and single quotes are allowed, for the sake of hand-written tables;
// a document is an object or an array, and several may follow each other.
#pragma once

#include "framework/json/json.h"
#include "framework/json/json_lexer.h"

namespace framework {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Float,
    Double,
    String,
    Boolean,
    Null
};

class JsonReader {
public:
    // The text must outlive the reader.
    explicit JsonReader(std::string_view text) : lexer(text) {}

    // False at the end of the input. Raises JsonException on malformed text.
    bool Read();
    JsonToken Token() const { return token; }
    const JValue& Value() const { return value; }

    bool EndOfInput() const { return next == ParserToken::End; }
    bool EndOfJson() const { return next && open.empty(); }
    void Close();

    void SetAllowComments(bool allow) { lexer.allowComments = allow; }
    void SetAllowSingleQuotedStrings(bool allow) { lexer.allowSingleQuotedStrings = allow; }

    // Whether the object mapper passes over members that its target does not have.
    bool skipNonMembers = true;

private:
    void ReadInContainer(JsonToken previous);
    void ReadValue();
    void ClassifyNumber(std::string_view text);
    void Expect(ParserToken symbol);
    void Advance();
    [[noreturn]] void Fail() const;

    Lexer lexer;
    std::optional<ParserToken> next;  // The symbol looked ahead at; none before the first Read.
    std::vector<ParserToken> open;    // The closing bracket that each open container waits for.
    JsonToken token = JsonToken::None;
    JValue value;
};

}  // namespace framework
