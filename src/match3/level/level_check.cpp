/*
 * Holds the rules that a level must meet, and stops at the first one broken by throwing from
 * Require. CheckLevel covers what a board needs in order to be built: its size, its layers, its
 * markers and its targets. CheckWinnable goes further and asks whether pieces can reach the cells
 * and whether the board holds enough of what the targets ask for. It relies on the sizes that
 * CheckLevel has established. HaveSameBoard is separate and compares two levels by where things
 * lie.
 */
#include "match3/level/level_check.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>

#include "match3/level/level_loader.h"

namespace match3 {
namespace {

// The text is put together just when the rule is broken, but the arguments are worked out at every
// call, so they must be valid even when the rule holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

// One weight above zero is enough. Negative weights count as nothing, as they do when a piece is
// drawn.
bool CanDraw(const std::vector<int>& weights) {
    return std::ranges::any_of(weights, [](int weight) { return weight > 0; });
}

void CheckLayers(const LevelLoader& level) {
    const auto cells = static_cast<std::size_t>(level.Row * level.Column);
    const auto check = [&](std::string_view name, std::size_t size, bool required = false) {
        // An optional layer is either left out or complete. Later code finds a cell at column +
        // row * Column, so a layer of any other length could not be indexed.
        Require(size == cells || (size == 0 && !required), "{} has {} cells instead of {}", name, size, cells);
    };
    check("tile_layer", level.TileLayerData.size(), true);
    check("item_layer", level.ItemLayerData.size(), true);
    check("grass_layer", level.FloorLayerData.size());
    check("waffle_layer", level.WaffleLayerData.size());
    check("freeze_layer", level.FreezeLayerData.size());
    check("cage_layer", level.CageLayerData.size());
    check("fence_layer", level.FenceLayerData.size());
    Require(std::ranges::any_of(level.TileLayerData, IsPlayable), "no cell is playable");
}

void CheckMarkers(const LevelLoader& level) {
    // Column markers are measured against the width, and node markers against the number of cells.
    // On a board of 9 by 9, the last column is 8 and the last node is 80.
    const auto check = [](std::string_view name, const std::vector<int>& markers, int count) {
        for (const int marker : markers) Require(marker >= 0 && marker < count, "{} {} is off the board", name, marker);
    };
    check("gingerbread_generate_marker", level.GingerbreadMarkers, level.Column);
    check("collectible_generate_marker", level.CollectibleGenerateMarkers, level.Column);
    check("collectible_collect_marker", level.CollectibleCollectColumnMarkers, level.Column);
    check("collectible_collect_node_marker", level.CollectibleCollectNodeMarkers, level.Row * level.Column);
}

void CheckTarget(const LevelLoader& level, const LevelTarget& target) {
    const TargetType type = target.TargetType;
    // The reader casts the type straight from a number in the file, so it may be outside the
    // enumeration.
    Require(type >= TargetType::Cookie && type <= TargetType::Pollution, "nothing counts for a target of type {}",
            static_cast<int>(type));
    Require(target.TargetAmount > 0, "a target asks for {}", target.TargetAmount);

    if (type == TargetType::Cookie) {
        Require(kind::Cookie(target.TargetColor) != ItemType::None, "a cookie target has no colour");
    } else if (type == TargetType::Collectible) {
        Require(kind::Collectible(target.TargetColor) != ItemType::None, "a collectible target has no number");
        Require(!level.CollectibleCollectColumnMarkers.empty() || !level.CollectibleCollectNodeMarkers.empty(),
                "the collectibles have no exit");
    } else if (type == TargetType::Gingerbread && level.MaxGingerbread > 0) {
        Require(CanDraw(level.GingerbreadWeight), "the gingerbread bag is empty");
        Require(!level.GingerbreadMarkers.empty(), "the gingerbread has no column to appear in");
    }
}

// Adds up the enumeration's own numbers, which works while None is 0 and each further layer is one
// higher. Cells with Waffle1, None and Waffle3 give 1 + 0 + 3 = 4.
template <class Kind>
int CountLayers(const std::vector<Kind>& cells) {
    int layers = 0;
    for (const Kind cell : cells) layers += static_cast<int>(cell);
    return layers;
}

int SumOverPieces(const LevelLoader& level, int (*worth)(ItemType)) {
    int sum = 0;
    for (const ItemType piece : level.ItemLayerData) sum += worth(piece);
    return sum;
}

// Takes in the random rock candy too, whose colour the file leaves open.
bool IsRockCandy(ItemType piece) {
    return kind::IsRockCandy(piece) || piece == ItemType::RockCandyRandom;
}

// `UsingColors` and `CookieWeight` run in parallel, so the place of the colour is also the place
// of its weight. A colour that is listed with weight 0 does not count.
bool IsInBag(const LevelLoader& level, int color) {
    const auto found = std::ranges::find(level.UsingColors, color);
    return found != level.UsingColors.end() && level.CookieWeight[found - level.UsingColors.begin()] > 0;
}

bool IsPlayableAt(const LevelLoader& level, int row, int column) {
    return IsPlayable(level.TileLayerData[column + row * level.Column]);
}

// Refuses a level whose fixed pieces already form a line. Looking right and down is enough,
// because a line is met from its left or top end: one in columns 2 to 4 is found at column 2.
void CheckNoFixedLine(const LevelLoader& level) {
    const auto color = [&](int row, int column) {
        // Cells beyond the edge have no colour, so the loops can look two cells ahead without a
        // bound of their own.
        if (row >= level.Row || column >= level.Column) return 0;
        const ItemType piece = level.ItemLayerData[column + row * level.Column];
        return kind::IsMatchable(piece) ? kind::ColorOf(piece) : 0;
    };
    for (int row = 0; row < level.Row; ++row) {
        for (int column = 0; column < level.Column; ++column) {
            const int own = color(row, column);
            const bool across = color(row, column + 1) == own && color(row, column + 2) == own;
            const bool down = color(row + 1, column) == own && color(row + 2, column) == own;
            Require(own == 0 || !(across || down), "a line of three starts at row {}, column {}", row, column);
        }
    }
}

// Pieces come from straight above or slide in from a side. Only holes and magic boxes stop them for good.
void CheckRefill(const LevelLoader& level) {
    // Tells for each column whether pieces can arrive from the row above. It starts as true
    // throughout, since the top row is fed from outside the board.
    std::vector<bool> above(level.Column, true);
    for (int row = 0; row < level.Row; ++row) {
        // Begins as false, so a hole or a magic box, which the loop skips, passes nothing on to
        // the row below.
        std::vector<bool> fed(level.Column);
        for (int column = 0; column < level.Column; ++column) {
            const int cell = column + row * level.Column;
            if (level.TileLayerData[cell] == TileType::None || level.ItemLayerData[cell] == ItemType::MagicBox3)
                continue;
            const auto slidesFrom = [&](int side) {
                // A piece slides in just from a cell where it can rest, so the neighbour above
                // must be playable as well as fed. Under a hole at row 1, column 2, the cell at
                // row 2 needs such a neighbour in column 1 or 3.
                return row > 0 && side >= 0 && side < level.Column && above[side] && IsPlayableAt(level, row - 1, side);
            };
            fed[column] = above[column] || slidesFrom(column - 1) || slidesFrom(column + 1);
            // A PassThrough cell may go unfed, since nothing has to rest there.
            Require(fed[column] || !IsPlayableAt(level, row, column), "nothing refills row {}, column {}", row, column);
        }
        above = std::move(fed);
    }
}

void CheckCollectibles(const LevelLoader& level) {
    Require(level.CollectibleMaxOnBoard > 0, "no collectible is allowed on the board");
    const std::vector<int>& entrances = level.CollectibleGenerateMarkers;
    bool canEnter = false, canLeave = false;
    for (int column = 0; column < level.Column; ++column) {
        // Entrances count in the top row alone, so a marked column whose top cell is not playable
        // is no way in.
        canEnter |= IsPlayableAt(level, 0, column) && (entrances.empty() || std::ranges::count(entrances, column) > 0);
        // Every row is searched, because a node marker can put an exit anywhere, while a column
        // marker makes one in the bottom row.
        for (int row = 0; row < level.Row; ++row)
            canLeave |= IsPlayableAt(level, row, column) && level.IsCollectibleExit(row, column);
    }
    Require(canEnter, "the collectibles have no cell in the top row to enter by");
    Require(canLeave, "no exit of the collectibles is playable");
}

// A new gingerbread man takes the place of whatever stands on his cell.
void CheckGingerbread(const LevelLoader& level) {
    Require(level.MaxGingerbread > 0, "no gingerbread is allowed on the board");
    for (const int column : level.GingerbreadMarkers) {
        // The men appear in the bottom row, so that is the cell which must be playable.
        Require(IsPlayableAt(level, level.Row - 1, column), "gingerbread cannot appear in column {}", column);
        const ItemType piece = level.ItemLayerData[column + (level.Row - 1) * level.Column];
        const TargetType goal = IsRockCandy(piece) ? TargetType::RockCandy : TargetOf(piece);
        // Pieces of these kinds run out, and losing one could leave its target short. They may
        // still be replaced when the level has no target of their type.
        const bool isFinite = kind::IsFixed(piece) || IsRockCandy(piece);
        Require(!isFinite || !level.ContainsTargetTypeInTargets(goal),
                "gingerbread would replace a target in column {}", column);
    }
}

// How many a level can give of a target that is never made anew; nothing for any other.
std::optional<int> Supply(const LevelLoader& level, TargetType type) {
    switch (type) {
        case TargetType::Waffle: return CountLayers(level.WaffleLayerData);
        case TargetType::Cage: return CountLayers(level.CageLayerData);
        case TargetType::Chocolate:
            return SumOverPieces(level, [](ItemType piece) { return kind::Chocolate.NumberOf(piece); });
        case TargetType::RockCandy:
            return SumOverPieces(level, [](ItemType piece) -> int { return IsRockCandy(piece); });
        case TargetType::Pollution:
            return SumOverPieces(level, [](ItemType piece) -> int { return kind::IsPollution(piece); });
        // Grass counts by the cells it can still spread to: 40 playable cells with 3 already grown
        // leave 37. With none grown there is nothing to spread from, so the supply is 0.
        case TargetType::Grass: {
            const int grown = CountLayers(level.FloorLayerData);
            return grown == 0 ? 0 : static_cast<int>(std::ranges::count_if(level.TileLayerData, IsPlayable)) - grown;
        }
        default: return std::nullopt;
    }
}

// A plain cookie that a level fixes looks like any other.
bool IsLaid(ItemType piece) {
    // Fixed and random cookies both count as nothing laid, so levels that differ in these alone
    // still look alike.
    return piece != ItemType::None && piece != ItemType::CookieRandom && !kind::IsCookie(piece);
}

template <class Kind>
bool IsLaid(Kind layer) {
    return layer != Kind::None;
}

// A layer that the file leaves out is bare.
template <class Kind>
bool AreLaidAlike(const std::vector<Kind>& a, const std::vector<Kind>& b, std::size_t cells) {
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const bool inA = cell < a.size() && IsLaid(a[cell]), inB = cell < b.size() && IsLaid(b[cell]);
        // Just the presence is compared, so Waffle1 and Waffle3 on the same cell agree.
        if (inA != inB) return false;
    }
    return true;
}

}  // namespace

void CheckLevel(const LevelLoader& level) {
    // The size is checked first, because the checks after it multiply and index by these numbers.
    Require(level.Column >= 1 && level.Column <= LevelLoader::MostColumns && level.Row >= 1 &&
                level.Row <= LevelLoader::MostRows,
            "a board of {} by {} does not fit the screen", level.Column, level.Row);
    Require(level.Moves > 0, "there are no moves");
    Require(CanDraw(level.CookieWeight), "the cookie bag is empty");
    // Must come before the targets and before anything in CheckWinnable, which index the tile and
    // item layers without a bound.
    CheckLayers(level);
    CheckMarkers(level);
    for (const LevelTarget& target : level.LevelTargets) CheckTarget(level, target);
}

void CheckWinnable(const LevelLoader& level) {
    // The level must have passed CheckLevel already.
    Require(!level.LevelTargets.empty(), "there is no target");
    CheckNoFixedLine(level);
    CheckRefill(level);

    // Targets of one type are added together before they are compared with the supply. Two waffle
    // targets of 5 and 6 need 11 layers, though either might be met alone.
    std::map<TargetType, int> asked;
    for (const auto& [type, amount, color] : level.LevelTargets) {
        asked[type] += amount;
        if (type == TargetType::Cookie) Require(IsInBag(level, color), "the target colour {} is not in the bag", color);
        if (type == TargetType::Collectible) CheckCollectibles(level);
        if (type == TargetType::Gingerbread) CheckGingerbread(level);
    }
    for (const auto& [type, amount] : asked) {
        // A type without a limit takes the amount itself as its supply, and so passes.
        const int supply = Supply(level, type).value_or(amount);
        Require(amount <= supply, "target type {} asks for {}, and the board gives {}", static_cast<int>(type), amount,
                supply);
    }
    for (const ItemType piece : level.ItemLayerData) {
        // A piece that is not of this family gives 0 here and needs no colour.
        const int color = kind::RockCandy.NumberOf(piece);
        Require(color == 0 || IsInBag(level, color), "the rock candy's colour {} is not in the bag", color);
        Require(piece != ItemType::MagicBox3 || !level.BoxUsingCookies.empty(), "the magic box has no box_cookies");
    }
}

bool HaveSameBoard(const LevelLoader& a, const LevelLoader& b) {
    // The tile comparison below comes first and fails on lists of different length, so this count
    // fits both levels by the time the layers are compared. With equal widths, it also makes the
    // heights equal.
    const std::size_t cells = a.TileLayerData.size();
    return a.Column == b.Column && std::ranges::equal(a.TileLayerData, b.TileLayerData, {}, IsPlayable, IsPlayable) &&
           AreLaidAlike(a.ItemLayerData, b.ItemLayerData, cells) &&
           AreLaidAlike(a.FloorLayerData, b.FloorLayerData, cells) &&
           AreLaidAlike(a.WaffleLayerData, b.WaffleLayerData, cells) &&
           AreLaidAlike(a.FreezeLayerData, b.FreezeLayerData, cells) &&
           AreLaidAlike(a.CageLayerData, b.CageLayerData, cells) &&
           AreLaidAlike(a.FenceLayerData, b.FenceLayerData, cells);
}

}  // namespace match3
