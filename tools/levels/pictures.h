// The designer's two views of the levels, as SVG.
#pragma once

#include <map>
#include <string>

#include "match3/level/level_loader.h"

namespace levels {

// From a level to the share of its plays that were won.
using WinRates = std::map<int, float>;

struct Page {
    int width = 0, height = 0;
    float fontSize = 0;
    std::string_view ink, paper;
};

// A whole document: the body over a page of that colour, its text by default in that size and ink.
std::string DrawPage(const Page& page, std::string_view body);

std::string DrawPlot(const WinRates& plain, const WinRates& hard);
// Every board in small, with its number, moves and targets.
std::string DrawContactSheet(const std::vector<match3::LevelLoader>& levels);

}  // namespace levels
