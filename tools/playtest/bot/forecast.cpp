/*
 * Predicts what a move does on a light copy of the board, without running the engine. Play makes
 * the move, then lets pieces fall and clears new lines for a few passes. Within a pass, Hit does
 * not take pieces away: it writes what each cell will hold into leftBehind, which also marks the
 * cell as hit, and Fall puts that into the cells. Lines can therefore still be read after their
 * cells are hit. What happens is recorded in happenings with its pass, for the bot to weigh.
 */
#include "playtest/bot/forecast.h"

#include "match3/pieces/item.h"

namespace playtest {

using namespace match3;

namespace {

// Stands for a piece whose kind cannot be known, such as those that Fall brings in from above the
// board.
constexpr ItemType Blank = ItemType::CookieRandom;
// Nobody follows a cascade further than this.
constexpr int MostPasses = 3;
// Up, right, down and left, with x in columns and y in rows. Step indexes this by SwapDirection,
// so the order matters.
constexpr std::array<IVec2, 4> Sides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

bool Reaches(ItemType breaker, int rowsAway, int columnsAway) {
    if (kind::IsColumnBreaker(breaker)) return columnsAway == 0;
    if (kind::IsRowBreaker(breaker)) return rowsAway == 0;
    if (kind::IsBombBreaker(breaker)) return rowsAway <= 1 && columnsAway <= 1;
    return rowsAway == columnsAway;
}

// Sides has no entry for None, so double taps have to be dealt with first, as Play does.
IVec2 Step(SwapDirection direction) {
    return Sides[static_cast<int>(direction) - 1];
}

}  // namespace

Forecast::Forecast(const Board& board) : level(&board.levelLoader), leftBehind(board.Nodes().size()) {
    for (const Node* node : board.Nodes()) {
        cells.push_back({.piece = node->item ? node->item->type : ItemType::None,
                         .tile = node->tile->type,
                         .waffle = node->waffle ? static_cast<int>(node->waffle->type) : 0,
                         .freeze = node->freeze ? static_cast<int>(node->freeze->type) : 0,
                         .cage = node->cage != nullptr,
                         .grass = node->floor != nullptr});
    }
}

// When it returns false the cells are as before, so the caller can try another move on the same
// forecast. After true they have changed, and the caller needs a new copy. A swap must lead to a
// cell on the board.
bool Forecast::Play(const Move& move) {
    const int from = move.row * level->Column + move.column;
    if (move.IsDoubleTap()) {
        if (!kind::IsSpecial(cells[from].piece)) return false;
        if (kind::IsRainbow(cells[from].piece)) Sweep(level->UsingColors.front(), cells[from].grass);
        Hit(from, cells[from].grass);
    } else {
        const int to = Beside(from, Step(move.direction).y, Step(move.direction).x);
        std::swap(cells[from].piece, cells[to].piece);
        // The pieces have changed places by now, so the dragged one is at `to`. Special pairs come
        // before lines, since they go off without one.
        if (kind::IsSpecialPair(cells[from].piece, cells[to].piece)) {
            Combine(to, from);
        } else if (IsInLine(from) || IsInLine(to)) {
            ClearLines(from, to);
        } else {
            std::swap(cells[from].piece, cells[to].piece);
            return false;
        }
    }

    // The move itself is pass 0. With MostPasses at 3, lines are cleared again in passes 1 and 2
    // at most, and a Fall always comes last, so no leftBehind entry outlives Play.
    do {
        Fall();
    } while (++pass < MostPasses && ClearLines(-1, -1));
    return true;
}

// Gives -1 off the board. Row and column are checked apart so that nothing wraps: with 9 columns,
// one to the right of index 8 is -1 and not 9, which begins the next row.
int Forecast::Beside(int index, int rowsDown, int columnsRight) const {
    const int row = index / level->Column + rowsDown, column = index % level->Column + columnsRight;
    return row < 0 || row >= level->Row || column < 0 || column >= level->Column ? -1 : row * level->Column + column;
}

// 0 means that the cell matches nothing. Taking -1 from Beside lets LineThrough run up to the edge
// without a check of its own.
int Forecast::MatchColor(int index) const {
    if (index < 0 || cells[index].freeze > 0 || !kind::IsMatchable(cells[index].piece)) return 0;
    return kind::ColorOf(cells[index].piece);
}

// Goes back to the start of the run, then counts forward from there. With 9 columns and one colour
// in cells 20 to 22 only, index 21 gives first 20, length 3, step 1. Without a colour the length
// stays 1, so that empty cells never form a line.
Forecast::Line Forecast::LineThrough(int index, bool alongRow) const {
    const int color = MatchColor(index), down = !alongRow, right = alongRow;
    Line line{index, 1, alongRow ? 1 : level->Column};
    if (color == 0) return line;
    while (MatchColor(Beside(line.first, -down, -right)) == color) line.first -= line.step;
    while (MatchColor(Beside(line.first, down * line.length, right * line.length)) == color) ++line.length;
    return line;
}

bool Forecast::IsInLine(int index) const {
    return LineThrough(index, true).length >= 3 || LineThrough(index, false).length >= 3;
}

void Forecast::Combine(int dragged, int other) {
    const ItemType a = cells[dragged].piece, b = cells[other].piece;
    const bool grass = cells[dragged].grass || cells[other].grass;

    if (kind::IsRainbow(a) || kind::IsRainbow(b)) {
        const ItemType partner = kind::IsRainbow(a) ? b : a;
        Hit(kind::IsRainbow(a) ? dragged : other, grass);
        if (kind::IsCookie(partner)) return Sweep(kind::ColorOf(partner), grass);
        // Chosen first and hit afterwards, so that all cookies of the colour have become breakers
        // before the first blast. If the partner is neither cookie nor breaker, every cell is
        // chosen.
        std::vector<int> chosen;
        for (int i = 0; i < std::ssize(cells); ++i) {
            if (kind::IsBreaker(partner) && cells[i].piece != kind::GetCookie(partner)) continue;
            if (kind::IsBreaker(partner)) cells[i].piece = partner;
            chosen.push_back(i);
        }
        for (const int index : chosen) Hit(index, grass);
    } else if (kind::IsColRowBreaker(a) != kind::IsColRowBreaker(b) &&
               kind::IsBombBreaker(a) != kind::IsBombBreaker(b)) {
        const int line = kind::IsColRowBreaker(a) ? dragged : other, bomb = dragged + other - line;
        const ItemType breaker = cells[line].piece;
        // As a plain cookie it adds no blast of its own to the three lanes.
        cells[bomb].piece = kind::GetCookie(cells[bomb].piece);
        for (const int beside : {-1, 0, 1}) {
            const int lane = kind::IsRowBreaker(breaker) ? Beside(line, beside, 0) : Beside(line, 0, beside);
            if (lane >= 0) Blast(lane, breaker, cells[line].grass);
        }
    } else {
        // Apart from the cross, what remains is much like the two blasts side by side.
        if (kind::IsColRowBreaker(a) && kind::IsColRowBreaker(b)) cells[other].piece = kind::GetCookie(b);
        if (kind::IsColRowBreaker(a) || kind::IsColRowBreaker(b)) {
            // Blast looks only at the breaker's shape, so cookie 1 serves for every colour.
            Blast(dragged, ItemType::Cookie1ColumnBreaker, grass);
            Blast(dragged, ItemType::Cookie1RowBreaker, grass);
        }
        Hit(dragged, grass);
        Hit(other, grass);
    }
}

// `from` and `to` are the cells just swapped, if any.
bool Forecast::ClearLines(int from, int to) {
    // All lines are found before the first hit, as hits change the cells. Each cell of a run finds
    // the same line, and only its first cell adds it.
    std::vector<Line> lines;
    for (int i = 0; i < std::ssize(cells); ++i) {
        for (const bool alongRow : {true, false}) {
            if (const Line line = LineThrough(i, alongRow); line.length >= 3 && line.first == i) lines.push_back(line);
        }
    }
    for (const Line& line : lines) {
        // Grass under one cell of the line spreads to the whole line.
        bool grass = false;
        for (int i = 0; i < line.length; ++i) grass |= cells[line.first + i * line.step].grass;
        for (int i = 0; i < line.length; ++i) Hit(line.first + i * line.step, grass);
    }
    // Needs all hits done, because ChooseSpecial fills only cells that were hit and left empty.
    for (const Line& line : lines) {
        for (int i = 0; i < line.length; ++i) ChooseSpecial(line.first + i * line.step, from, to);
    }
    return !lines.empty();
}

void Forecast::ChooseSpecial(int index, int from, int to) {
    const Line row = LineThrough(index, true), column = LineThrough(index, false);
    const Line& longest = row.length >= column.length ? row : column;
    const ItemType piece = cells[index].piece;
    // A line of four or more makes one special, at the swapped cell, or at the line's first cell
    // in a cascade.
    const bool isAnchor = from < 0 ? index == longest.first : index == from || index == to;

    ItemType special = ItemType::None;
    if (longest.length >= 5 && isAnchor) {
        special = ItemType::CookieRainbow;
    } else if (longest.length == 4 && isAnchor) {
        // After a swap its direction decides: cells 21 and 22 differ by 1 and give a row breaker,
        // while 21 and 30 on 9 columns give a column breaker. In a cascade an upright line gives
        // the row breaker.
        const bool sideways = from < 0 ? &longest == &column : std::abs(from - to) == 1;
        special = sideways ? kind::GetRowBreaker(piece) : kind::GetColumnBreaker(piece);
    } else if (row.length == 3 && column.length == 3) {
        const bool inMiddle = index == row.first + row.step || index == column.first + column.step;
        const bool onEdge = Beside(index, -1, 0) < 0 || Beside(index, 1, 0) < 0;
        special = inMiddle && !onEdge ? kind::GetXBreaker(piece) : kind::GetBombBreaker(piece);
    }
    // A cell where two lines cross comes by twice, and the first special stays.
    if (special == ItemType::None || leftBehind[index] != ItemType::None) return;
    leftBehind[index] = special;
    happenings.push_back({Happening::Kind::Made, index, special, pass});
}

void Forecast::Hit(int index, bool grass) {
    using enum Happening::Kind;
    Cell& cell = cells[index];
    const ItemType piece = cell.piece;
    // One hit per cell and pass. This also ends the recursion when two breakers reach each other.
    if (piece == ItemType::None || !kind::IsDestroyable(piece) || leftBehind[index]) return;

    if (cell.IsCovered()) {
        leftBehind[index] = piece;
        Note(cell.cage ? CageBroken : FreezeBroken, index);
        // A hit takes the cage, or else one layer of freeze, never both. The piece stays and is
        // out of reach for the rest of the pass.
        if (!std::exchange(cell.cage, false)) --cell.freeze;
        return;
    }

    leftBehind[index] = piece == ItemType::MagicBox3 ? piece : kind::Chocolate(kind::Chocolate.NumberOf(piece) - 1);
    Note(Destroyed, index);
    if (grass && !std::exchange(cell.grass, true)) Note(GrassGrown, index);
    if (!kind::IsBiscuit(piece) && piece != Blank) return;
    if (cell.waffle > 0) {
        --cell.waffle;
        Note(WaffleBroken, index);
    }
    HitNeighbors(index, kind::ColorOf(piece));
    // Reads the grass after it may have grown above, so the blast carries it on.
    if (kind::IsBreaker(piece)) Blast(index, piece, cell.grass);
}

void Forecast::HitNeighbors(int index, int color) {
    for (const IVec2 side : Sides) {
        const int neighbor = Beside(index, side.y, side.x);
        if (neighbor < 0) continue;
        if (Cell& cell = cells[neighbor]; cell.freeze > 0) {
            --cell.freeze;
            Note(Happening::Kind::FreezeBroken, neighbor);
        } else if (kind::IsHitByNeighbor(cell.piece, color)) {
            // Grass does not spread to neighbours, only along lines and blasts.
            Hit(neighbor, false);
        }
    }
}

// The colour that a rainbow in the way will clear is not known; any one is a fair guess.
void Forecast::Blast(int index, ItemType breaker, bool grass) {
    const int columns = level->Column;
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (!Reaches(breaker, std::abs(i / columns - index / columns), std::abs(i % columns - index % columns)))
            continue;
        // Has to be read before Hit, which marks the cell and would make this false.
        const bool sweeps = kind::IsRainbow(cells[i].piece) && !leftBehind[i];
        Hit(i, grass);
        if (sweeps) Sweep(level->UsingColors.front(), grass);
    }
}

void Forecast::Sweep(int color, bool grass) {
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (kind::ColorOf(cells[i].piece) == color) Hit(i, grass);
    }
}

// Straight down only: slides are too hard to foresee.
void Forecast::Fall() {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (const auto piece = std::exchange(leftBehind[i], std::nullopt)) cells[i].piece = *piece;
    }
    // From the bottom up, so that the gap a falling piece leaves is filled later in the same loop.
    // With 9 columns, gaps at 30 and 21 and a piece at 12, the piece drops to 30, then 21 and 12
    // are filled from above.
    for (int index = static_cast<int>(cells.size()) - 1; index >= 0; --index) {
        if (!IsPlayable(cells[index].tile) || cells[index].piece != ItemType::None) continue;
        int above = index - level->Column;
        while (above >= 0 && cells[above].tile != TileType::None && cells[above].piece == ItemType::None)
            above -= level->Column;
        // Only a column that is open to the top brings in new pieces; under a fixed or covered
        // piece the gap stays.
        if (above < 0) {
            cells[index].piece = Blank;
        } else if (!kind::IsFixed(cells[above].piece) && !cells[above].IsCovered()) {
            std::swap(cells[index].piece, cells[above].piece);
        }
    }
}

}  // namespace playtest
