/*
 * Edits a line as UTF-32, so that an index is a code point, and converts from and to UTF-8 at its
 * borders. The caret stays between 0 and the number of characters, which the erasing and `substr`
 * calls rely on.
 */
#include "engine/ui/line_editor.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace engine {

std::string LineEditor::GetText() const {
    return utf8::Encode(characters);
}

void LineEditor::SetText(std::string_view text) {
    characters.clear();
    caret = 0;
    // Through Insert, so the limit and the filter apply here too, and the caret ends behind the
    // text.
    Insert(text);
}

void LineEditor::Insert(std::string_view text) {
    composition.clear();
    for (const char32_t character : utf8::Decode(text)) {
        if (limit > 0 && characters.size() >= limit) return;
        if (character >= U' ' && character != U'\x7F') characters.insert(caret++, 1, character);
    }
}

void LineEditor::EraseBefore() {
    if (caret > 0) characters.erase(--caret, 1);
}

void LineEditor::EraseAfter() {
    // With the caret at the end this erases nothing.
    characters.erase(caret, 1);
}

void LineEditor::Compose(std::string_view text) {
    composition = utf8::Decode(text);
}

void LineEditor::MoveCaret(int index) {
    caret = std::clamp(index, 0, static_cast<int>(characters.size()));
}

std::u32string LineEditor::Shown(bool masked) const {
    if (masked) return std::u32string(characters.size() + composition.size(), U'•');
    return characters.substr(0, caret) + composition + characters.substr(caret);
}

}  // namespace engine
