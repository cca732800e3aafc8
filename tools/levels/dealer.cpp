/*
 * Builds a playable level from a plan: first a plain board of cookies, then the bag of colours,
 * then the marks on which the obstacles may lie, and last the plan's features one by one. Each
 * feature writes into the same half-built level and may add targets, and later ones look at what
 * earlier ones left there, so the order of plan.features matters. Every random choice comes from
 * one source seeded by the plan. The draws do not depend on the load, so the same plan at another
 * load keeps its places and changes mainly amounts and layers.
 */
#include "levels/dealer.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"

namespace levels {

using namespace match3;

namespace {

// The level files have room for four targets, target_1 to target_4.
constexpr int MostTargets = 4;
// How fast a board clears with four, five and six colours.
constexpr std::array<float, 3> Paces{2.0f, 1.0f, 0.6f};

// What the bot collects in a move with five colours.
constexpr float CookiesPerMove = 2.0f, MarshmallowsPerMove = 1.1f, SweetsPerMove = 0.15f, GingerbreadPerMove = 0.3f;
// In a plan of 30 moves with five colours at load 1, line breakers come to 0.25 * 30 = 7.5, which
// is rounded to a target of 8.
constexpr float LineBreakersPerMove = 0.25f, BombsPerMove = 0.11f, DiagonalsPerMove = 0.04f, RainbowsPerMove = 0.05f;

// Deals one level and is then spent. It refers to the plan and its layout without copying them, so
// both must outlive it.
class Dealer {
public:
    // Five colours read the middle pace, 1. Fewer than four or more than six make at() throw
    // std::out_of_range.
    Dealer(const Plan& dealtPlan, float dealtLoad)
        : plan(dealtPlan), layout(plan.layout), random(plan.seed), load(dealtLoad), pace(Paces.at(plan.colors - 4)) {}

    // Callable only on a temporary, because it moves the level out. The tiles come first, since
    // they size the layers that all else indexes; the bag and the places must be ready before a
    // feature reads them.
    LevelLoader Deal() && {
        LayTiles();
        FillBag();
        ShareOutPlaces();
        for (const Feature feature : plan.features) Lay(feature);
        return std::move(level);
    }

private:
    // Tins, ice, closed tins, mice, fences and extra moves ask for no target. The others append
    // theirs as they are laid, so the plan's order is also the order of the targets.
    void Lay(Feature feature) {
        switch (feature) {
            case Feature::Tin: return LayTins();
            case Feature::Pollution: return LayPollution();
            case Feature::RockCandy: return LayRockCandy();
            case Feature::Chocolate: return LayChocolate();
            case Feature::Cages: return LayCages();
            case Feature::Ice: return LayIce();
            case Feature::ClosedTins: return LayClosedTins();
            case Feature::Marshmallows: return LayMarshmallows();
            case Feature::Waffles: return LayWaffles();
            case Feature::Grass: return LayGrass();
            case Feature::Sweets: return LaySweets();
            case Feature::Gingerbread: return LayGingerbread();
            case Feature::Mouse: return LayMice();
            case Feature::Fences: return LayFences();
            case Feature::ExtraMoves: return LayInMiddle(ItemType::Add5Moves);
            // The four breaker features put nothing on the board; they are targets alone.
            case Feature::LineBreakers: return Ask(TargetType::ColumnRowBreaker, Amount(LineBreakersPerMove * pace));
            case Feature::Bombs: return Ask(TargetType::BombBreaker, Amount(BombsPerMove * pace));
            case Feature::Diagonals: return Ask(TargetType::XBreaker, Amount(DiagonalsPerMove * pace));
            case Feature::Rainbows: return Ask(TargetType::Rainbow, Amount(RainbowsPerMove * pace));
            case Feature::Cookies: return AskForCookies();
        }
    }

    void LayTiles() {
        level.Level = plan.level;
        level.Row = layout.rows;
        level.Column = layout.columns;
        for (int cell = 0; cell < layout.Cells(); ++cell) {
            const int row = cell / layout.columns, column = cell % layout.columns;
            const bool isGap = layout.marks[cell] == Layout::Gap;
            // A gap with floor somewhere below it in its column lets pieces pass; one below the
            // lowest floor cell is nothing at all. In a column that is all gap the bottom row is
            // -1, so every cell gets None.
            const TileType gap = row < BottomRow(column) ? TileType::PassThrough : TileType::None;
            level.TileLayerData.push_back(isGap                     ? gap
                                          : (row + column) % 2 == 0 ? TileType::LightTile
                                                                    : TileType::DarkTile);
            level.ItemLayerData.push_back(isGap ? ItemType::None : ItemType::CookieRandom);
        }
        // The remaining layers start at zero for every cell, so that any feature can write to a
        // cell by its index.
        level.FloorLayerData.resize(layout.Cells());
        level.WaffleLayerData.resize(layout.Cells());
        level.FreezeLayerData.resize(layout.Cells());
        level.CageLayerData.resize(layout.Cells());
        level.FenceLayerData.resize(layout.Cells());
    }

    // Shuffles all the colour numbers and keeps the first plan.colors of them, which picks the bag
    // and the order of the targets in one go.
    void FillBag() {
        colors.resize(ColorCount);
        std::iota(colors.begin(), colors.end(), 1);
        random.Shuffle(colors);
        colors.resize(plan.colors);
        level.UsingColors = colors;
        // Only the level's copy is sorted. The shuffled order stays in colors, where tins, rock
        // candy, gingerbread and cookie targets read it.
        std::ranges::sort(level.UsingColors);
        level.CookieWeight.assign(colors.size(), 1);
    }

    // A lone obstacle has all the places. Of two, the harder takes the strong ones; a soft one may lie on the floor.
    void ShareOutPlaces() {
        std::vector<Feature> obstacles;
        std::ranges::copy_if(plan.features, std::back_inserter(obstacles),
                             [](Feature f) { return f <= Feature::Marshmallows; });
        if (obstacles.empty()) return;
        // This takes the plan to list the harder obstacle first. Only the first and the last get
        // places; Places throws std::out_of_range for any other.
        const Feature hard = obstacles.front(), soft = obstacles.back();
        const bool floorIsFree = !plan.Has(Feature::Waffles) && !plan.Has(Feature::Grass);
        // The draw stands last, so it is made only when the other conditions hold. Moving it would
        // shift all later draws of the same seed.
        const bool softOnFloor =
            soft >= Feature::Cages && floorIsFree && layout.Marked("oO").size() <= 22 && random.Range(0, 3) > 0;
        if (hard == soft) {
            places[hard] = softOnFloor && Toss() ? "oO" : "xX";
        } else {
            // The two sets of marks never overlap, so no obstacle overwrites the other: xX with
            // oO, or X with x or xO. Beside tins, a soft obstacle that is not on the floor keeps
            // to x.
            places[hard] = softOnFloor ? "xX" : "X";
            places[soft] = softOnFloor ? "oO" : hard == Feature::Tin || Toss() ? "x" : "xO";
        }
    }

    // Tins stand on the X marks whatever the places say, and a layout with more than five of those
    // is refused.
    void LayTins() {
        constexpr std::size_t MostTins = 5;
        const std::vector<int> cells = layout.Marked("X");
        if (cells.size() > MostTins) throw std::runtime_error("too many tins");
        for (const int cell : cells) level.ItemLayerData[cell] = ItemType::MagicBox3;
        // The colour that a cookie target asks for first.
        level.BoxUsingCookies = {kind::Cookie(colors.front())};
    }

    void LayPollution() {
        const std::vector<int> cells = Places(Feature::Pollution);
        for (const int cell : cells) level.ItemLayerData[cell] = ItemType::Pollution;
        Ask(TargetType::Pollution, std::ssize(cells));
    }

    void LayRockCandy() {
        const std::vector<int> cells = Places(Feature::RockCandy);
        const bool byRow = Toss();
        for (const int cell : cells) {
            // Stripes run along rows, or down columns mirrored about the middle: with 9 columns,
            // columns 3 and 5 both give 2 / 2 = 1.
            const int stripe = byRow ? cell / layout.columns : FromMiddle(cell % layout.columns) / 2;
            // The stripes wrap round the bag, so only colours in play appear: with five colours,
            // row 6 takes colors[1].
            level.ItemLayerData[cell] = kind::RockCandy(colors[stripe % colors.size()]);
        }
        Ask(TargetType::RockCandy, std::ssize(cells));
    }

    // The target counts layers and not cells: three pieces of 2 layers and one of 3 ask for 9.
    void LayChocolate() {
        int total = 0;
        for (const int cell : Places(Feature::Chocolate)) {
            const int layers = Layers(cell, 2.0f, kind::Chocolate.size);
            level.ItemLayerData[cell] = kind::Chocolate(layers);
            total += layers;
        }
        Ask(TargetType::Chocolate, total);
    }

    void LayCages() {
        const std::vector<int> cells = Places(Feature::Cages);
        // The cookie stays in the item layer under its cage, which is why IsFree has to look at
        // the cages too.
        for (const int cell : cells) level.CageLayerData[cell] = CageType::Cage1;
        Ask(TargetType::Cage, std::ssize(cells));
    }

    void LayIce() {
        // The number of layers, 1 to 3, is used directly as the FreezeType.
        for (const int cell : Places(Feature::Ice)) level.FreezeLayerData[cell] = FreezeType(Layers(cell, 1.1f, 3));
    }

    // Those on strong places stand ajar, which only looks different.
    void LayClosedTins() {
        for (const int cell : Places(Feature::ClosedTins))
            level.ItemLayerData[cell] = IsStrong(cell) ? ItemType::MagicBox2 : ItemType::MagicBox1;
    }

    void LayMarshmallows() {
        const std::vector<int> cells = Places(Feature::Marshmallows);
        for (const int cell : cells) level.ItemLayerData[cell] = ItemType::Marshmallow;
        level.MarshmallowMoreThanTarget = 2;
        // The target is never below the number already lying there. The root softens the pace:
        // over 30 moves at load 1, five colours give 33, rounded to 35, while four give 47,
        // rounded to 45.
        Ask(TargetType::Marshmallow, std::max<int>(std::ssize(cells), Amount(MarshmallowsPerMove * std::sqrt(pace))));
    }

    // Reads the tins and the ice from the board, so both must have been laid before. The toss
    // comes first in the condition and is therefore drawn every time.
    void LayWaffles() {
        // The obstacles' places are paved too where they stand empty, and under ice, which would else guard nothing.
        const bool pavesAll = (Toss() && places.empty()) || plan.Has(Feature::Ice);
        int total = 0;
        for (const int cell : layout.Marked(pavesAll ? "oOxX" : "oO")) {
            if (level.ItemLayerData[cell] == ItemType::MagicBox3) continue;
            // A waffle under ice gets a single layer, since the ice has to go as well.
            const int layers = level.FreezeLayerData[cell] == FreezeType::None ? Layers(cell, 1.2f, 3) : 1;
            level.WaffleLayerData[cell] = WaffleType(layers);
            total += layers;
        }
        Ask(TargetType::Waffle, total);
    }

    void LayGrass() {
        const std::vector<int> lawn = layout.Marked(Toss() ? "O" : "oO");
        for (const int cell : lawn) level.FloorLayerData[cell] = FloorType::Grass;
        // Counts the floor cells that have neither grass nor a tin. With 70 cells, a lawn of 16
        // and 4 tins, 50 are bare; at load 0.8 the target is 50 * 0.88 = 44. A high load stops at
        // all 50.
        const auto bare = std::ssize(layout.Marked(".oOxX")) - std::ssize(lawn) -
                          std::ranges::count(level.ItemLayerData, ItemType::MagicBox3);
        Ask(TargetType::Grass, std::min<int>(bare, std::lround(bare * (0.6f + 0.35f * load))));
    }

    // Every column has an exit, so that no sweet is ever stranded. They enter near the middle.
    void LaySweets() {
        std::vector<int>& entrances = level.CollectibleGenerateMarkers;
        for (int column = 0; column < layout.columns; ++column) {
            // A column whose floor reaches the last row is marked by its number, a shorter one by
            // its lowest cell: with 9 columns, column 2 ending in row 6 gives 2 + 54 = 56. A
            // column of gaps gets no exit.
            const int bottom = BottomRow(column);
            if (bottom == layout.rows - 1) {
                level.CollectibleCollectColumnMarkers.push_back(column);
            } else if (bottom >= 0) {
                level.CollectibleCollectNodeMarkers.push_back(column + bottom * layout.columns);
            }
            // In the top row the cell's index equals the column. Of 9 columns, the limit of 6 half
            // cells leaves 1 to 7; a column with a tin is left out, as the tin would stand in the
            // sweet's way.
            if (IsFree(column) && FromMiddle(column) <= 6 && !HasTin(column)) entrances.push_back(column);
        }
        // Two entrances are needed because the first and the last each start with a sweet, and
        // with one the second would replace the first.
        if (entrances.size() < 2) throw std::runtime_error("the sweets have no way in");

        const int amount = std::max(2, Amount(SweetsPerMove * pace));
        const int first = random.Range(0, CollectibleCount) + 1;
        const bool twoKinds = Toss() && amount >= 4 && plan.features.size() <= 2;
        // Steps seven kinds on and wraps round; among 12 kinds, 8 would lead to 3.
        const int second = twoKinds ? (first + 6) % CollectibleCount + 1 : first;
        level.ItemLayerData[entrances.front()] = kind::Collectible(first);
        level.ItemLayerData[entrances.back()] = kind::Collectible(second);
        level.CollectibleMaxOnBoard = amount > 5 ? 4 : 3;
        // Two kinds share the amount in whole halves, so 7 becomes 3 and 3.
        Ask(TargetType::Collectible, twoKinds ? amount / 2 : amount, first);
        if (twoKinds) Ask(TargetType::Collectible, amount / 2, second);
    }

    void LayGingerbread() {
        const int lastRow = layout.Cells() - layout.columns;
        std::vector<int>& columns = level.GingerbreadMarkers;
        for (int column = 0; column < layout.columns; ++column) {
            // Gingerbread enters from the last row, and only where that row has a free cell; a gap
            // there is never free.
            if (IsFree(lastRow + column)) columns.push_back(column);
        }
        if (columns.size() < 3) throw std::runtime_error("the gingerbread has no way in");

        // Follows the sorted order of UsingColors, so that the weights copied from the cookies
        // match entry by entry.
        for (const int color : level.UsingColors) level.UsingGingerbreads.push_back(kind::Gingerbread(color));
        level.GingerbreadWeight = level.CookieWeight;
        level.MaxGingerbread = 4;
        level.ItemLayerData[lastRow + columns.front()] = kind::Gingerbread(colors[0]);
        level.ItemLayerData[lastRow + columns.back()] = kind::Gingerbread(colors[1]);
        // The pace of the colours plays no part here: 30 moves at load 1 ask for 9, and no level
        // asks for fewer than 4.
        Ask(TargetType::Gingerbread, std::max(4, Amount(GingerbreadPerMove)));
    }

    void LayMice() {
        level.MaxPest = random.Range(1, 4);
        LayInMiddle(ItemType::Pest);
    }

    // They follow the edge of the floor: along its top and bottom, or down its sides.
    void LayFences() {
        const bool upright = Toss();
        const auto isFloor = [](char mark) { return mark == 'o' || mark == 'O'; };
        for (int cell = 0; cell < layout.Cells(); ++cell) {
            const int row = cell / layout.columns, column = cell % layout.columns;
            // Each cell is compared with its left or upper neighbour, and the fence goes where
            // just one of the two is floor. In a row "..oo." that is columns 2 and 4. Beyond the
            // edge the neighbour counts as a gap, so the rim gets no fence.
            const char own = layout.marks[cell],
                       other = upright ? layout.At(row, column - 1) : layout.At(row - 1, column);
            if (own == Layout::Gap || other == Layout::Gap || isFloor(own) == isFloor(other)) continue;
            level.FenceLayerData[cell] = upright ? FenceType::Left : FenceType::Top;
        }
    }

    // Needs at least one free cell, as the minimum of an empty range is undefined. The piece then
    // occupies its cell, so a second call picks another.
    void LayInMiddle(ItemType piece) {
        std::vector<int> cells = layout.Marked(".oOxX");
        std::erase_if(cells, [&](int cell) { return !IsFree(cell); });
        // One column aside costs 4 and one row only 1, so a cell three rows off in the middle
        // column beats its neighbour in the middle row. On a tie the first cell in reading order
        // wins.
        level.ItemLayerData[std::ranges::min(cells, {}, [&](int cell) {
            return 2 * FromMiddle(cell % layout.columns) + std::abs(cell / layout.columns - layout.rows / 2);
        })] = piece;
    }

    // Takes only the slots still open, so features with targets of their own have to come earlier.
    // A level without any target so far gets one more.
    void AskForCookies() {
        const int room = MostTargets - static_cast<int>(level.LevelTargets.size());
        const int count = std::min(room, random.Range(1, 3) + level.LevelTargets.empty());
        const float size = static_cast<float>(layout.Marked(".oO").size()) / 60;
        // A board with 60 such cells counts as size 1. With 48 of them, five colours and 30 moves
        // at load 1, the amount is 48, rounded to 50. At most four colours are read, and the bag
        // holds at least four.
        for (int i = 0; i < count; ++i) Ask(TargetType::Cookie, Amount(CookiesPerMove * pace * size), colors[i]);
    }

    // Colour 0 means none. For sweets the same field carries the kind.
    void Ask(TargetType type, int amount, int color = 0) { level.LevelTargets.push_back({type, amount, color}); }

    // Large amounts are round ones.
    int Amount(float perMove) const {
        const int amount = std::max<int>(1, std::lround(perMove * static_cast<float>(plan.length) * load));
        // Goes to the nearest multiple of five: 22 becomes 20, and 23 becomes 25.
        return amount > 20 ? (amount + 2) / 5 * 5 : amount;
    }

    // A capital mark has one more than a small one.
    int Layers(int cell, float usual, int most) const {
        // At load 1 with five colours, ice with its usual 1.1 gets 1 layer on a small mark and 2
        // on a capital one. The result stays between 1 and the given most.
        const float layers = usual * load * std::sqrt(pace) + (IsStrong(cell) ? 1.0f : 0.0f);
        return std::clamp<int>(std::lround(layers), 1, most);
    }

    bool IsStrong(int cell) const { return layout.marks[cell] == 'X' || layout.marks[cell] == 'O'; }
    std::vector<int> Places(Feature obstacle) const { return layout.Marked(places.at(obstacle)); }
    bool Toss() { return random.Range(0, 2) == 0; }
    // In half cells.
    int FromMiddle(int column) const { return std::abs(2 * column - (layout.columns - 1)); }

    // Returns -1 for a column of gaps, which callers have to allow for.
    int BottomRow(int column) const {
        int row = layout.rows - 1;
        while (row >= 0 && layout.At(row, column) == Layout::Gap) --row;
        return row;
    }

    // Free means a plain cookie with nothing over it. Grass, waffles and fences do not count
    // against it.
    bool IsFree(int cell) const {
        return level.ItemLayerData[cell] == ItemType::CookieRandom && level.CageLayerData[cell] == CageType::None &&
               level.FreezeLayerData[cell] == FreezeType::None;
    }

    bool HasTin(int column) const {
        for (int cell = column; cell < layout.Cells(); cell += layout.columns) {
            if (level.ItemLayerData[cell] == ItemType::MagicBox3) return true;
        }
        return false;
    }

    const Plan& plan;
    const Layout& layout;
    // All choices share this one stream, so a draw added or moved changes whatever is dealt after
    // it from the same seed.
    engine::RandomSource random;
    float load, pace;
    // Those of the bag, in the order in which targets take them.
    std::vector<int> colors;
    // The marks on which each obstacle lies.
    std::map<Feature, std::string_view> places;
    LevelLoader level;
};

}  // namespace

LevelLoader Deal(const Plan& plan, float load) {
    return Dealer(plan, load).Deal();
}

}  // namespace levels
