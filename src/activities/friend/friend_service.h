// The visits of Dash the snail, who comes by every two hours with a postcard or some coins.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/core/defines.h"
#include "client/core/service.h"
#include "framework/storage/stored_value.h"
#include "home/cats/cat_unlock_card_data.h"

namespace activities {

// What he brings.
enum class FriendType { Card, Coin };

// One visit.
struct FriendExistData {
    static FriendExistData FromJson(const framework::JToken& json);
    framework::JObject ToJson() const;

    int FriendId = 1;
    std::int64_t FriendComeTime = 0;
    // The next visit is counted from here.
    std::int64_t FriendLeaveTime = 0;
    FriendType friendType = FriendType::Card;
    // The gift has been taken.
    bool GetReward = false;
    int PointIndex = 0;
};

class FriendService : public client::IService {
public:
    static constexpr std::int64_t FriendTimeReset = 7200;

    void Load() override;
    void Save() override;

    // Lets him come if it is time. The home screen calls this every second.
    void SpawnFriend();
    void GenerateANewFriend();
    // Marks the gift as taken. True when there was none to take.
    bool OnFriendGetReward();
    // Marks it as taken for this run only, until OnGiftPaid: a gift that was never paid is there again after a restart.
    void OpenGift();
    void OnGiftPaid();

    // ---- What he can bring to a household whose cats' levels add up to `level`
    int GetFriendCoins(int level) const;
    std::vector<int> GetAllUnLockCardIds(int level) const;
    // The row of exactly that level, or null.
    const home::CatUnlockCardData* GetFriendDataByLevel(int level) const;

    // The latest visit. After a start it is empty until the first SpawnFriend.
    std::optional<FriendExistData> Info;

    // ---- Stored as soon as they are assigned
    // The lesson about postcards is over.
    framework::Stored<bool> CatCard{"CatCard", false};
    // He brings nothing but postcards until then.
    framework::Stored<bool> IsFirstOutCard{"IsFirstOutCard", true};
    framework::Stored<bool> IsHaveFriend{"IsHaveFriend", false};

private:
    FriendType ChooseGift() const;

    std::vector<home::CatUnlockCardData> catFriendList;
    bool isGiftOpen = false;
    // He does not pay his first visit before this; zero until the home screen has been seen.
    framework::Stored<std::int64_t> friendResetTime{client::Defines::FriendComeTime, 0};
};

}  // namespace activities
