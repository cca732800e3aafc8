/*
 * Draws the given levels as small cards on one SVG page, 15 to a row. Each level becomes a card of
 * text and board, each board a string of shapes per playable cell, and the strings are joined
 * upwards until DrawPage wraps them. Shapes are painted in the order they are written, so a cell
 * is built from the floor up. Nothing is kept between cards.
 */
#include "levels/pictures.h"

namespace levels {

using namespace match3;

namespace {

constexpr int Cell = 12, CardWidth = 132, CardHeight = 146, CardsPerRow = 15;

constexpr std::array<std::string_view, 4> WaffleFills{"#f6ead6", "#f0c878", "#d99a3c", "#a8641c"};
// The index is the number of layers; the first entry stays empty because DrawCell skips a cell
// without ice.
constexpr std::array<std::string_view, 4> IceFills{"", "#bfe8fa", "#86cdf0", "#4aa6dc"};
// In the order of TargetType.
constexpr std::array<std::string_view, 16> TargetLetters{"",   "",   "co", "ma", "wa", "sw", "li", "bo",
                                                         "di", "ca", "ra", "gi", "ch", "ro", "gr", "so"};

// Empty for a biscuit.
std::string_view PieceFill(ItemType piece) {
    if (kind::IsChocolate(piece)) return kind::Chocolate.NumberOf(piece) > 2 ? "#3a1c0c" : "#74452a";
    if (kind::IsMarshmallow(piece)) return "#ff9fc4";
    if (kind::IsCollectible(piece)) return "#e8262c";
    if (kind::IsGingerbread(piece)) return "#f07818";
    if (kind::IsRockCandy(piece)) return "#9a4fe0";
    if (kind::IsPollution(piece)) return "#6f7d1c";
    if (kind::IsPest(piece)) return "#777777";
    if (kind::IsMagicBox(piece)) return "#1c48c8";
    return piece == ItemType::Add5Moves ? "#10b8a8" : "";
}

// A layer that the level lacks has nothing on any cell.
template <class Kind>
int LayerAt(const std::vector<Kind>& layer, int cell) {
    // Cells are numbered row by row, and a layer that is present must hold a value for each of
    // them.
    return layer.empty() ? 0 : static_cast<int>(layer[cell]);
}

// With 9 columns, cell 21 is column 3 of row 2 and starts at x 36, y 24.
std::string DrawCell(const LevelLoader& level, int cell) {
    const int x = cell % level.Column * Cell, y = cell / level.Column * Cell;
    std::string svg;
    const auto square = [&](int inset, int radius, std::string_view fill, std::string_view stroke = "none") {
        // The extra 1 leaves a thin line between neighbours: inset 0 gives a side of 11, inset 1
        // gives 9, inset 2 gives 7.
        svg += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" rx="{3}" fill="{4}" stroke="{5}"/>)",
                           x + inset, y + inset, Cell - 1 - 2 * inset, radius, fill, stroke);
    };
    // Grass wins over waffle here, so a cell with both shows only the grass.
    square(0, 0, LayerAt(level.FloorLayerData, cell) ? "#7fd060" : WaffleFills[LayerAt(level.WaffleLayerData, cell)]);
    if (const std::string_view fill = PieceFill(level.ItemLayerData[cell]); !fill.empty()) square(1, 3, fill);
    if (const int ice = LayerAt(level.FreezeLayerData, cell)) square(1, 0, IceFills[ice]);
    if (LayerAt(level.CageLayerData, cell)) square(2, 0, "none", "#222222");
    if (const auto fence = FenceType(LayerAt(level.FenceLayerData, cell)); fence != FenceType::None) {
        // The line starts at the cell's top left corner, moved one cell for a right or bottom
        // fence: a right fence on the cell at 36, 24 becomes "M48 24v12".
        svg += fmt::format(R"(<path d="M{} {}{}{}" stroke="#c02818" stroke-width="2"/>)",
                           x + (fence == FenceType::Right) * Cell, y + (fence == FenceType::Bottom) * Cell,
                           fence == FenceType::Left || fence == FenceType::Right ? 'v' : 'h', Cell);
    }
    return svg;
}

std::string DrawCard(const LevelLoader& level) {
    std::string goal;
    for (const LevelTarget& target : level.LevelTargets)
        goal += fmt::format("{}{} ", TargetLetters[static_cast<int>(target.TargetType)], target.TargetAmount);
    // The captions lie above the board's own origin, at negative y, which is why the sheet starts
    // its cards 32 down.
    std::string svg = fmt::format(R"(<text y="-15">{}: {} moves, {} colours</text><text y="-4">{}</text>)", level.Level,
                                  level.Moves, level.UsingColors.size(), goal);
    for (int cell = 0; cell < level.Row * level.Column; ++cell) {
        // Gaps stay unpainted, so the page shows the outline of the board.
        if (IsPlayable(level.TileLayerData[cell])) svg += DrawCell(level, cell);
    }
    return svg;
}

}  // namespace

std::string DrawContactSheet(const std::vector<LevelLoader>& levels) {
    const int count = static_cast<int>(levels.size());
    std::string cards;
    for (int i = 0; i < count; ++i) {
        // Card 17 is the third of the second row and lands at x 276, y 178.
        cards += fmt::format("<g transform=\"translate({} {})\">{}</g>\n", Cell + i % CardsPerRow * CardWidth,
                             32 + i / CardsPerRow * CardHeight, DrawCard(levels[i]));
    }
    // The division rounds up, so 16 cards make two rows and a height of 292.
    return DrawPage(
        {CardsPerRow * CardWidth, (count + CardsPerRow - 1) / CardsPerRow * CardHeight, 9.5f, "white", "#3c4450"},
        cards);
}

}  // namespace levels
