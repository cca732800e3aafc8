/*
 * Reads the player's services for a level and writes back what play used up or earned. The readers
 * and the spending functions test for a service before using it and fall back to a neutral value
 * or do nothing. RecordWin moves the player on first and then asks LastWinReward for the pay,
 * because that function judges hardness by the level just left.
 */
#include "match3/level/player_record.h"

#include "activities/tasks/task_service.h"
#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "home/cats/cat_service.h"
#include "match3/boosters/booster_items.h"
#include "match3/boosters/energy_ball.h"
#include "match3/dialogs/level_entry.h"
#include "match3/pieces/item_type.h"

namespace match3::player {
namespace {

using activities::TaskType;
using client::Services;

// By colour; orange has no task.
constexpr std::array<std::optional<TaskType>, ColorCount> ClearingTasks{
    TaskType::ClearBlueItem,   TaskType::ClearGreenItem, std::nullopt,
    TaskType::ClearPurpleItem, TaskType::ClearRedItem,   TaskType::ClearYellowItem};

}  // namespace

std::optional<int> HardLevelMoves(int level) {
    const economy::HardLevel* hard = Services::Common ? Services::Common->GetHardLevel(level) : nullptr;
    // An empty result means no hard form applies, which a caller can tell apart from any step
    // count.
    return hard ? std::optional(hard->StepCount) : std::nullopt;
}

int BonusMoves() {
    // The buff is cut to whole moves, so 2.8 gives 2.
    return Services::Cat ? engine::Truncate(Services::Cat->GetCatBuffValue(home::CatBuff::StepCount)) : 0;
}

bool HasEnergyBall(int playedLevel) {
    // With a player, the level reached decides, so replaying an early level keeps the ball.
    return (Services::Common ? Services::Common->Level : playedLevel) >= EnergyBall::UnlockLevel;
}

float CombineRewardRate() {
    return Services::Common ? economy::MiscConfig::CombineRewardRate : 0;
}

void SpendBooster(BoosterType booster) {
    if (Services::Common) Services::Common->ChangeItemAmount(ItemOf(booster), -1);
    if (Services::Task) Services::Task->AddProgress(TaskType::UseProp);
}

void SpendStartProp(const StartProp& prop) {
    // A gift was never in stock, so charging for it would take one the player already owned.
    if (Services::Common && prop.fromStock) Services::Common->ChangeItemAmount(prop.type, -1);
}

void CountClearedCookie(int color) {
    // Colours count from 1, so colour 1 reads entry 0 and colour 3 finds the empty one. A colour
    // of 0 would read before the array.
    const std::optional<TaskType> task = ClearingTasks[color - 1];
    if (task && Services::Task) Services::Task->AddProgress(*task);
}

WinReward LastWinReward() {
    constexpr int WinCoins = 100, HardFactor = 2, CoinsPerDiamond = 10;
    // The win has moved the player on already.
    const bool hard = Services::Common && Services::Common->IsHardLevel(Services::Common->Level - 1);
    // A plain win pays 100 coins and 10 diamonds, a hard one 200 and 20.
    const int coins = WinCoins * (hard ? HardFactor : 1);
    return {.hard = hard, .coins = coins, .diamonds = coins / CoinsPerDiamond};
}

void RecordWin(int level) {
    if (!Services::Common) return;
    economy::CommonService& common = *Services::Common;
    // This must come before LastWinReward, which looks at Level - 1.
    common.SetLevel(level);
    const WinReward reward = LastWinReward();
    common.ChangeItemAmount(economy::ItemType::MovePoint, AddMovePoint);
    common.ChangeItemAmount(economy::ItemType::Coin, reward.coins);
    common.ChangeItemAmount(economy::ItemType::Diamond, reward.diamonds);
    Services::Strength->RecoverStrength(1);
    Services::Task->AddProgress(TaskType::PassLevel);
    isReceive = false;
}

}  // namespace match3::player
