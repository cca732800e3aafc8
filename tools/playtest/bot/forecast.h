// What a player can work out in their head: a move played on a copy of what is on the screen. Pieces that have not
// fallen in yet are blanks that match nothing, and the hazards do not move.
#pragma once

#include <vector>

#include "match3/board/board.h"
#include "playtest/bot/move.h"

namespace playtest {

class Forecast {
public:
    struct Cell {
        bool IsCovered() const { return cage || freeze > 0; }

        match3::ItemType piece = match3::ItemType::None;
        match3::TileType tile = match3::TileType::None;
        int waffle = 0, freeze = 0;
        bool cage = false, grass = false;
    };

    struct Happening {
        enum class Kind { Destroyed, Made, CageBroken, FreezeBroken, WaffleBroken, GrassGrown };

        Kind kind;
        // The cell, the piece on it, and the pass of the cascade, from 0.
        int index;
        match3::ItemType piece;
        int pass;
    };

    explicit Forecast(const match3::Board& board);

    // False, with nothing changed, when the move would slide back or do nothing.
    bool Play(const Move& move);

    const std::vector<Cell>& Cells() const { return cells; }
    const std::vector<Happening>& Happenings() const { return happenings; }

private:
    struct Line {
        int first, length, step;
    };

    // -1 outside the grid.
    int Beside(int index, int rowsDown, int columnsRight) const;
    int MatchColor(int index) const;
    Line LineThrough(int index, bool alongRow) const;
    bool IsInLine(int index) const;

    void Combine(int dragged, int other);
    bool ClearLines(int from, int to);
    void ChooseSpecial(int index, int from, int to);
    void Hit(int index, bool grass);
    void HitNeighbors(int index, int color);
    void Blast(int index, match3::ItemType breaker, bool grass);
    void Sweep(int color, bool grass);
    void Fall();
    void Note(Happening::Kind kind, int index) { happenings.push_back({kind, index, cells[index].piece, pass}); }

    const match3::LevelLoader* level;
    std::vector<Cell> cells;
    // For each cell: whether it has been hit in this pass, and what it will hold afterwards.
    std::vector<std::optional<match3::ItemType>> leftBehind;
    std::vector<Happening> happenings;
    int pass = 0;
};

}  // namespace playtest
