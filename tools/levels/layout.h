// A board drawn by hand: its shape, and the places on it that a level may fill.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels {

struct Layout {
    static constexpr char Gap = '-';

    int Cells() const { return rows * columns; }
    // Outside the drawing everything is a gap.
    char At(int row, int column) const;
    // The cells that bear one of these marks.
    std::vector<int> Marked(std::string_view marks) const;
    Layout UpsideDown() const;

    std::string name;
    int rows = 0, columns = 0;
    // Row by row from the top left; layouts.txt explains them.
    std::string marks;
    bool mayFlip = false;
};

// Throws std::runtime_error when a drawing is ragged or lacks one of the marks.
std::vector<Layout> ParseLayouts(std::string_view text);

}  // namespace levels
