// One line of text being typed: its characters, its caret, and what an input method is still composing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LineEditor {
public:
    // The most characters that the line takes; 0 for any number.
    void SetLimit(std::size_t characters) { limit = characters; }

    std::string GetText() const;
    void SetText(std::string_view text);

    // Control characters, and whatever exceeds the limit, are dropped.
    void Insert(std::string_view text);
    void EraseBefore();
    void EraseAfter();
    void Compose(std::string_view text);
    bool IsComposing() const { return !composition.empty(); }

    int Caret() const { return static_cast<int>(caret); }
    void MoveCaret(int index);

    // The line as it is displayed, with the composition at the caret, and the caret's place in that.
    std::u32string Shown(bool masked) const;
    int ShownCaret() const { return static_cast<int>(caret + composition.size()); }

private:
    std::u32string characters;
    std::u32string composition;
    std::size_t caret = 0;
    std::size_t limit = 0;
};

}  // namespace engine
