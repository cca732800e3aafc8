// Small boards drawn as text, played through the real turn cycle.
//
//   r g b o p y   cookies; then | - * x for a column, row, bomb or diagonal breaker      @  rainbow
//   .             orange, purple or yellow, laid so that they never match                ?  any cookie
//   M marshmallow   C3 chocolate   Kr rock candy   Gr gingerbread   T12 collectible      _  empty
//   P pest          %  pollution   B3 magic box    +  five moves    #  hole              ~  pass-through
//
// Layers follow a colon: w2 waffle, f2 freeze, c cage, g grass, and ^ v < > for a fence. "r-:w2c" has two of them.
#pragma once

#include "match3/pieces/item.h"
#include "playtest/bot/bare_board.h"
#include "support/engine_fixture.h"

namespace match3 {

// Rows are separated by slashes. The level has all six colours, 20 moves and a target that is out of reach.
LevelLoader DrawLevel(std::string_view drawing);

class BoardFixture : public support::EngineFixture {
protected:
    using Move = playtest::Move;
    using Dialog = playtest::BareBoard::Dialog;
    using enum SwapDirection;

    // Also notes what a page would be asked to show.
    struct Page : playtest::BareBoard {
        using BareBoard::BareBoard;
        void ShowInspiringText(int dropTime) override { praise.push_back(dropTime); }
        void ShowTip(std::string_view text) override { tip = text; }

        std::vector<int> praise;
        std::string tip;
    };

    BoardFixture();

    Board& Lay(LevelLoader level, std::vector<StartProp> startProps = {});
    Board& Lay(std::string_view drawing, std::vector<LevelTarget> targets = {});
    Board& TheBoard() const { return **page; }
    Item* At(int row, int column) const { return TheBoard().GetNode(row, column)->item; }
    int Count(bool (*isOfKind)(ItemType)) const { return static_cast<int>(TheBoard().ItemsOfKind(isOfKind).size()); }
    // In the design pixels that the pointer takes.
    Vec2 PointAt(int row, int column) const {
        return TheBoard().GetNode(row, column)->Position() * DesignPixelsPerUnit;
    }

    // Runs until pieces first fall or the turn ends, and gives the board as it was just before.
    std::string RunFirstPass();
    // Runs to the end of the turn, and checks what must hold after every turn.
    void FinishTurn();
    // A turn without a move, in which only gravity and the hazards act.
    void PassTurn();

    std::string Picture() const;
    // In a drawing that is compared, "." and "?" both stand for any plain cookie.
    static testing::AssertionResult LooksLike(std::string_view picture, std::string_view drawing);

    std::optional<Page> page;
};

}  // namespace match3
