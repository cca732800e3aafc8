// Plays for a level's targets about as well as an attentive player: it weighs each move by what that visibly leads to.
// It sees what is on the screen and nothing else, and draws no random number.
#pragma once

#include <vector>

#include "playtest/bot/forecast.h"

namespace playtest {

// Every swap that would count as a move and every double tap, as far as a tutorial allows them.
std::vector<Move> PossibleMoves(const match3::Board& board);

class Bot {
public:
    // For this one turn.
    explicit Bot(const match3::Board& board);

    // The best first. Empty when the board has to reshuffle itself.
    std::vector<Move> RankMoves() const;

private:
    float Worth(const Forecast& outcome) const;
    float SideBenefit(const Forecast::Happening& happening) const;
    float TargetWorth(match3::TargetType type, int color) const;
    float CollectibleProgress(const Forecast& outcome) const;
    bool IsGoal(const Forecast::Cell& cell, int index) const;

    const match3::Board& board;
    const Forecast now;
    // For each target, the worth of one more.
    std::vector<float> targetWorth;
    // For each cell, how much clearing it stirs the pieces around what is still to be reached.
    std::vector<float> stir;
    // How much it is worth to prepare, as against to cash in: it falls to 0 for the last move.
    float patience;
};

}  // namespace playtest
