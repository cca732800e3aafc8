/*
 * Plots the win rates as strips of 150 levels, one below the other. DrawPlot joins the strips
 * under a title and hands them to DrawPage; DrawStrip turns levels and rates into pixels through
 * its two lambdas, x and y. Later SVG elements cover earlier ones, so the order of appending
 * decides what lies on top.
 */
#include "levels/pictures.h"
#include "levels/schedule.h"

namespace levels {
namespace {

// One strip of all the levels would hide the teeth.
constexpr int LevelsPerStrip = 150, Strips = LastLevel / LevelsPerStrip;
// The pitch leaves 40 pixels below each strip for its level numbers.
constexpr int Left = 50, Top = 56, LevelWidth = 6, StripHeight = 150, StripPitch = 190;
constexpr int Right = Left + LevelsPerStrip * LevelWidth;

std::string DrawStrip(int strip, const WinRates& plain, const WinRates& hard) {
    // Strip 1 holds levels 151 to 300, which x places from 56 to 950, the right edge.
    const int before = strip * LevelsPerStrip;
    const auto x = [&](int level) { return Left + (level - before) * LevelWidth; };
    // SVG counts y downwards, so the rate is turned over: in strip 0, a rate of 1 lies at 56 and a
    // rate of 0 at 206.
    const auto y = [&](float rate) { return Top + strip * StripPitch + std::lround((1 - rate) * StripHeight); };

    // The band comes first, to lie behind the grid and the curve. Its two rates are also spelled
    // out in the title, so change them together.
    std::string svg = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#fbeed5"/>)"
                                  "\n",
                                  Left, y(0.8f), Right - Left, y(0.35f) - y(0.8f));
    for (int percent = 0; percent <= 100; percent += 25) {
        svg += fmt::format(
            R"(<path d="M{0} {1}H{2}" stroke="#dccbb4"/><text x="{3}" y="{1}" dy="4" text-anchor="end">{4}%</text>)"
            "\n",
            Left, y(static_cast<float>(percent) / 100), Right, Left - 6, percent);
    }
    std::string points;
    for (int level = before + 1; level <= before + LevelsPerStrip; ++level) {
        // Every level of the strip must be in plain, for at throws on a missing one; hard may have
        // gaps.
        points += fmt::format(" {},{}", x(level), y(plain.at(level)));
        if (level % 10 == 0)
            svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle">{}</text>)"
                               "\n",
                               x(level), y(0) + 16, level);
        if (hard.contains(level))
            svg += fmt::format(R"(<circle cx="{}" cy="{}" r="3" fill="#d8435f"/>)"
                               "\n",
                               x(level), y(hard.at(level)));
    }
    return svg + fmt::format(R"(<polyline fill="none" stroke="#8a5530" stroke-width="1.5" points="{}"/>)"
                             "\n",
                             points);
}

}  // namespace

std::string DrawPlot(const WinRates& plain, const WinRates& hard) {
    std::string strips;
    for (int strip = 0; strip < Strips; ++strip) strips += DrawStrip(strip, plain, hard);
    const std::string title =
        fmt::format(R"(<text x="{}" y="30" font-size="16">The bot's win rate by level. Dots are hard forms; )"
                    R"(the band runs from 35% to 80%.</text>)"
                    "\n",
                    Left);
    return DrawPage({Right + 30, Top + Strips * StripPitch, 12, "#5b3a24", "#fffdf8"}, title + strips);
}

}  // namespace levels
