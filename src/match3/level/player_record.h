// All that a level reads from and writes to the player's services. Where there is no player, as when levels are tuned,
// nothing is recorded and no bonus applies.
#pragma once

#include <optional>

#include "match3/boosters/booster_type.h"

namespace match3::player {

// Nothing unless that level is waiting to be won in its hard form.
std::optional<int> HardLevelMoves(int level);
// The cats' gift.
int BonusMoves();
// Without a player it goes by the level being played.
bool HasEnergyBall(int playedLevel);
float CombineRewardRate();

void SpendBooster(BoosterType booster);
void SpendStartProp(const StartProp& prop);
void CountClearedCookie(int color);

inline constexpr int AddMovePoint = 1;

struct WinReward {
    bool hard = false;
    int coins = 0, diamonds = 0;
};
// What the win that has just been recorded pays, besides the star and the energy point.
WinReward LastWinReward();
// Pays the whole win in the frame that records it: the celebration waits for the player, who may quit there.
void RecordWin(int level);

}  // namespace match3::player
