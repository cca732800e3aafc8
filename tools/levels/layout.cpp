/*
 * Reads hand-drawn boards from text and answers questions about their marks. In the text, boards
 * stand side by side in bands: a line of names, then lines holding one row of each board. Parsing
 * appends each row to its board's marks, so that a cell is column + row * columns everywhere.
 */
#include "levels/layout.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace levels {

using namespace engine;

char Layout::At(int row, int column) const {
    return row >= 0 && row < rows && column >= 0 && column < columns ? marks[column + row * columns] : Gap;
}

// The cells come in reading order, from the top left.
std::vector<int> Layout::Marked(std::string_view wanted) const {
    std::vector<int> cells;
    for (int cell = 0; cell < Cells(); ++cell) {
        if (wanted.find(marks[cell]) != wanted.npos) cells.push_back(cell);
    }
    return cells;
}

Layout Layout::UpsideDown() const {
    Layout flipped = *this;
    // Reads from this layout and writes to the copy, so no mark is lost: on a 9 by 9 board cell 3
    // takes the mark of cell 75.
    for (int cell = 0; cell < Cells(); ++cell) flipped.marks[cell] = At(rows - 1 - cell / columns, cell % columns);
    return flipped;
}

std::vector<Layout> ParseLayouts(std::string_view text) {
    std::vector<Layout> layouts;
    std::size_t bandStart = 0;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || line.starts_with('#')) {
            // No board has been added since bandStart, which tells the next line of words that it
            // holds names.
            bandStart = layouts.size();
        } else if (bandStart == layouts.size()) {
            // The star that permits flipping stays part of the name.
            for (const std::string_view name : words) layouts.push_back({.name{name}, .mayFlip = name.ends_with('*')});
        } else {
            if (bandStart + words.size() != layouts.size())
                throw std::runtime_error(fmt::format("the band of {} is ragged", layouts[bandStart].name));
            for (std::size_t i = 0; i < words.size(); ++i) {
                Layout& layout = layouts[bandStart + i];
                // The first row sets the width that all later rows must match.
                if (layout.rows++ == 0) layout.columns = static_cast<int>(words[i].size());
                layout.marks += words[i];
                if (std::ssize(layout.marks) != layout.Cells()) throw std::runtime_error(layout.name + " is ragged");
            }
        }
    }
    // A name without any rows fails here too.
    for (const Layout& layout : layouts) {
        for (const char mark : std::string_view("oOxX")) {
            if (layout.marks.find(mark) == layout.marks.npos)
                throw std::runtime_error(fmt::format("{} has no {}", layout.name, mark));
        }
    }
    return layouts;
}

}  // namespace levels
