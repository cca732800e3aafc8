/*
 * Appends JSON to one string while a stack of contexts records what may come next. Containers,
 * names and scalars begin in BeginEntry, which checks the call and adds the comma and line break;
 * Open and Close push and pop a context. The bottom context stands for the document itself and
 * stays in place. Once the outermost container is closed, a validating writer accepts nothing more
 * until Reset.
 */
#include "framework/json/json_writer.h"

#include <fmt/format.h>

#include "framework/common/number_text.h"
#include "framework/common/utf16.h"
#include "framework/json/json_error.h"

namespace framework {
namespace {

std::string Quoted(std::string_view text) {
    constexpr std::u16string_view Escaped = u"\n\r\t\f\b\"\\";
    constexpr std::string_view Letters = "nrtfb\"\\";
    std::string quoted = "\"";
    for (const char16_t unit : ToUtf16(text)) {
        if (const size_t index = Escaped.find(unit); index != std::u16string_view::npos) {
            quoted += {'\\', Letters[index]};
        } else if (unit >= ' ' && unit <= '~') {
            quoted += static_cast<char>(unit);
        } else {
            quoted += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
        }
    }
    return quoted + '"';
}

// Always with a point or an exponent, so that it is read back as a decimal number.
std::string RealText(std::floating_point auto value) {
    if (!std::isfinite(value)) return "null";
    const std::string text = NumberText(value, InvariantCulture);
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

}  // namespace

void JsonWriter::WriteObjectStart() {
    Open('{', {.inObject = true});
}
void JsonWriter::WriteObjectEnd() {
    Close('}', Condition::InObject);
}
void JsonWriter::WriteArrayStart() {
    Open('[', {.inArray = true});
}
void JsonWriter::WriteArrayEnd() {
    Close(']', Condition::InArray);
}
void JsonWriter::Write(float value) {
    WriteScalar(RealText(value));
}
void JsonWriter::Write(double value) {
    WriteScalar(RealText(value));
}
void JsonWriter::Write(std::string_view value) {
    WriteScalar(Quoted(value));
}

void JsonWriter::WritePropertyName(std::string_view name) {
    BeginEntry(Condition::Property);
    text += Quoted(name);
    text += prettyPrint ? ": " : ":";
    contexts.back().expectingValue = true;
}

void JsonWriter::Reset() {
    text.clear();
    contexts.assign(1, {});
    hasReachedEnd = false;
}

void JsonWriter::Check(Condition condition) const {
    const auto require = [&](bool holds, const char* message) {
        if (validate && !holds) throw JsonException(message);
    };
    const WriterContext& context = contexts.back();
    // False right after a name, so an object cannot be closed, nor a second name written, until
    // the value has come.
    const bool expectingProperty = context.inObject && !context.expectingValue;
    require(!hasReachedEnd, "A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray: return require(context.inArray, "Can't close an array here");
        case Condition::InObject: return require(expectingProperty, "Can't close an object here");
        // This lets a container start the document, which the Value condition forbids for a
        // scalar.
        case Condition::NotAProperty: return require(!expectingProperty, "Expected a property");
        case Condition::Property: return require(expectingProperty, "Can't add a property here");
        case Condition::Value: return require(context.inArray || context.expectingValue, "Can't add a value here");
    }
}

void JsonWriter::BeginEntry(Condition condition) {
    Check(condition);
    WriterContext& context = contexts.back();
    // The name was already counted and given its comma, so its value follows on the same line.
    if (context.expectingValue) {
        context.expectingValue = false;
        return;
    }
    if (++context.count > 1) text += ',';
    BreakLine();
}

void JsonWriter::Open(char bracket, WriterContext context) {
    // `contexts` includes the document's own entry, so its size before the push is the depth of
    // the new container: 1 for the outermost.
    CheckJsonDepth(contexts.size());
    BeginEntry(Condition::NotAProperty);
    text += bracket;
    contexts.push_back(context);
}

void JsonWriter::Close(char bracket, Condition condition) {
    Check(condition);
    // The bottom context is kept even when `validate` is off and closes outnumber opens, because
    // other methods rely on contexts.back().
    if (contexts.size() > 1) contexts.pop_back();
    hasReachedEnd = contexts.size() == 1;
    // Comes after the pop, so that the bracket is indented like the container's own line.
    BreakLine();
    text += bracket;
}

void JsonWriter::BreakLine() {
    if (!prettyPrint || text.empty()) return;
    text += '\n';
    text.append((contexts.size() - 1) * indentValue, '\t');
}

void JsonWriter::WriteScalar(std::string_view scalar) {
    BeginEntry(Condition::Value);
    text += scalar;
}

}  // namespace framework
