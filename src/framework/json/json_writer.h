// Writes JSON text in plain ASCII, and checks that the calls add up to one document.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class JsonWriter {
public:
    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);

    void WriteNull() { WriteScalar("null"); }
    void Write(std::same_as<bool> auto value) { WriteScalar(value ? "true" : "false"); }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    void Write(Integer value) {
        WriteScalar(std::to_string(value));
    }
    // JSON has no NaN and no infinity: they are written as null.
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);

    const std::string& ToString() const { return text; }
    void Reset();

    bool prettyPrint = false;
    int indentValue = 1;  // Tabs for each level.
    bool validate = true;

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    struct WriterContext {
        int count = 0;
        bool inArray = false;
        bool inObject = false;
        bool expectingValue = false;
    };

    void Check(Condition condition) const;
    void BeginEntry(Condition condition);
    void Open(char bracket, WriterContext context);
    void Close(char bracket, Condition condition);
    void BreakLine();
    void WriteScalar(std::string_view scalar);

    std::string text;
    std::vector<WriterContext> contexts{1};
    bool hasReachedEnd = false;
};

}  // namespace framework
