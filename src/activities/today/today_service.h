// Everything that counts per calendar day. The day turns only when the game starts, never while it runs.
#pragma once

#include <map>

#include "client/core/defines.h"
#include "client/core/service.h"
#include "economy/inventory/item.h"
#include "economy/mall/mall_service.h"
#include "framework/storage/stored_value.h"

namespace activities {

enum class TodayType { None, SpinCount, SpinStamp, Add5Count, ShowGifts };

class TodayService : public client::IService {
public:
    static constexpr int PauseVideosPerDay = 2;
    static constexpr int MallVideosPerDay = 5;

    void Load() override;
    void Save() override;

    // When there is no value of that kind, `def` becomes it.
    framework::JToken GetValue(TodayType type, const framework::JToken& def = nullptr);
    void SetValue(TodayType type, const framework::JToken& value);

    // The bonus item of today's VIP gift.
    economy::Item RandomReward() const;
    void EnableVipReward() { IsReceiveTodayVipReward = true; }
    void DisableVipReward() { IsReceiveTodayVipReward = false; }
    void EnableRemoveAdsFlag();
    void DisableRemoveAdsFlag() { IsTodayOpenRemoveAdsDialog = false; }

    void AddPauseWatchTimes() { PauseWatchAdTimes = PauseWatchAdTimes + 1; }
    void ResetPauseWatchTimes() { PauseWatchAdTimes = 0; }
    bool IsPauseWatchAdTimesFull() const { return PauseWatchAdTimes >= PauseVideosPerDay; }
    void AddMallWatchAdTimes() { MallWatchAdTimes = MallWatchAdTimes + 1; }
    void ResetMallWatchAdTimes() { MallWatchAdTimes = 0; }
    bool IsMallWatchAdTimesFull() const { return MallWatchAdTimes >= MallVideosPerDay; }

    // The number of days on which the game has been started.
    framework::Stored<int> DayCount{"DayCount", 0};
    framework::Stored<bool> GetTodayOnlineReward{"TodayRewad", false};
    framework::Stored<bool> IsReceiveTodayVipReward{"IsReceiveTodayVipReward", false};
    framework::Stored<bool> IsTodayOpenRemoveAdsDialog{client::Defines::OpenRemoveAdsDialog, false};
    framework::Stored<int> PauseWatchAdTimes{client::Defines::PauseWatchAdTimes, 0};
    framework::Stored<int> MallWatchAdTimes{client::Defines::MallWatchAdTimes, 0};

    // Every timed offer that has ever been started, for the home screen's bubbles.
    std::vector<economy::MallGiftType> todayGift;

private:
    void CheckRefresh();
    void RandomThreeItems();
    void ToDayRefreshPayGift();

    std::map<TodayType, framework::JToken> todayValues;
    framework::Stored<int> randomRewardKind{"TodayRandomReward", static_cast<int>(economy::ItemType::Coin)};
};

}  // namespace activities
