// Counts the time spent in the game towards the next lucky draw, and knows the day's free gift.
#pragma once

#include <cstdint>
#include <vector>

#include "client/core/service.h"
#include "economy/inventory/item.h"
#include "engine/core/event.h"

namespace activities {

class OnlineBoxService : public client::IService {
public:
    // The one row of "OnlineReward" that is used.
    static constexpr int RewardIndex = 3;

    void Load() override;
    void Save() override;

    // ---- The counter. It carries over days and restarts; only a lucky draw empties it.
    bool CanReceive() const { return onlineTime >= onlineMaxTime; }
    std::int64_t SurplusTime() const { return onlineMaxTime - onlineTime; }
    // Fills it at once.
    void OnLineTimeAdd();
    void ResetOnlineTime();

    // ---- The daily gift. An amount of Energy is seconds of free play.
    const economy::Item& Reward() const { return onlineReward.at(RewardIndex); }
    // Only marks it as taken.
    void GetToDayOnlineReward();

    engine::Event<> OnTimeChange;

private:
    static constexpr int FixedRewardCount = 4;

    void AddOnlineTime();
    void ReadMaxTime();

    std::vector<economy::Item> onlineReward;
    std::int64_t onlineTime = 0, onlineMaxTime = 0;
    int onlineRewardCount = 0;
};

}  // namespace activities
