/*
 * Holds the values that last for one day and starts them afresh when the first load of a new day
 * finds an old refresh time. Single fields are stored values of their own, while the map by
 * TodayType and the gift list are read in Load and written in Save. CheckRefresh empties the map
 * but only adds to the gift list, which outlives the day.
 */
#include "activities/today/today_service.h"

#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "engine/core/random.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/ui/widgets/red_point.h"

namespace activities {

using namespace client;
using namespace economy;
using namespace framework;

namespace {

constexpr std::string_view GiftsKey = "ShowGifts";
constexpr int RandomRewardAmount = 3;

constexpr auto RandomArray = [] {
    using enum ItemType;
    return std::array{Coin,      Diamond,  CatFood,         Cleanser,      Drug,       CatTeaser,
                      Prop_Bomb, Hammer,   ClearHorizontal, ClearVertical, ClearCross, Rainbow,
                      Bomb,      AddMoves, Refresh,         MovePoint,     Energy};
}();

// By the value of TodayType.
constexpr std::array<std::string_view, 5> TodayTypeNames{"None", "SpinCount", "SpinStamp", "Add5Count", "ShowGifts"};

// Takes a name or its number: "SpinStamp" and "2" both give SpinStamp. Anything unknown gives
// None, which Load skips.
TodayType ParseTodayType(std::string_view name) {
    for (int i = 0; i < std::ssize(TodayTypeNames); ++i) {
        if (name == TodayTypeNames[i] || ParseInt(name) == i) return static_cast<TodayType>(i);
    }
    return TodayType::None;
}

}  // namespace

void TodayService::Load() {
    const JObject gifts = Utils::GetJson(GiftsKey).OptObject();
    // The keys are "0", "1" and so on, as Save numbers them by the count so far, which keeps the
    // gifts in the order they were started.
    for (int i = 0; i < gifts.Count(); ++i) {
        todayGift.push_back(gifts[std::to_string(i)].OptEnum(MallGiftType::FirstHeart));
    }
    const JObject values = Utils::GetJson(Defines::TodayInfo).OptObject();
    for (const std::string& name : values.Keys()) {
        if (const TodayType type = ParseTodayType(name); type != TodayType::None) SetValue(type, values[name]);
    }
    // After both reads: a refresh saves at once, so running it earlier would write a gift list
    // without the older gifts, and the old values would then be read back into the emptied map.
    CheckRefresh();

    UIRedPoint::AddCondition(RedPointType::RemoveAds, [this] {
        return Services::Ad->DisappearTime() <= TimeUtil::Timestamp() && !IsTodayOpenRemoveAdsDialog;
    });
    Services::Ad->RemoveAdsTimeChanged.Add(this, [](std::int64_t) { UIRedPoint::Refresh(RedPointType::RemoveAds); });
}

void TodayService::Save() {
    JObject gifts, values;
    for (const MallGiftType kind : todayGift) gifts.Set(std::to_string(gifts.Count()), kind);
    for (const auto& [type, value] : todayValues) values.Set(TodayTypeNames[static_cast<int>(type)], value.Copy());
    Utils::SaveJson(GiftsKey, gifts);
    Utils::SaveJson(Defines::TodayInfo, values);
}

// The default is stored only if the kind is absent, so it counts for the first request after the
// map was emptied and is ignored after that.
JToken TodayService::GetValue(TodayType type, const JToken& def) {
    return todayValues.try_emplace(type, def).first->second;
}

void TodayService::SetValue(TodayType type, const JToken& value) {
    todayValues.insert_or_assign(type, value);
}

Item TodayService::RandomReward() const {
    return {randomRewardKind.Get(), RandomRewardAmount};
}

void TodayService::EnableRemoveAdsFlag() {
    IsTodayOpenRemoveAdsDialog = true;
    UIRedPoint::Refresh(RedPointType::RemoveAds);
}

void TodayService::CheckRefresh() {
    if (EncryptedPrefs::GetLong(Defines::TodayRefreshTime) > TimeUtil::TodayStamp()) return;

    EncryptedPrefs::SetLong(Defines::TodayRefreshTime, TimeUtil::Timestamp());
    EncryptedPrefs::SetBool(Defines::TodayFailTwice, true);  // The inventory, whose flag it is, has not loaded yet.
    GetTodayOnlineReward = false;
    todayValues.clear();
    DisableVipReward();
    RandomThreeItems();
    DisableRemoveAdsFlag();
    // Raised before ToDayRefreshPayGift, which chooses by it: the second day turns 1 into 2 and
    // starts FirstHeart.
    DayCount = DayCount + 1;
    ToDayRefreshPayGift();
    ResetPauseWatchTimes();
    ResetMallWatchAdTimes();
    Save();
    Log::Info("[Today] 今日数值刷新");
}

// Picks a single kind; RandomReward adds the amount of three. The kind is stored, so a restart on
// the same day offers the same item.
void TodayService::RandomThreeItems() {
    randomRewardKind = static_cast<int>(Random::Pick(RandomArray));
}

void TodayService::ToDayRefreshPayGift() {
    MallService& mall = *Services::Mall;
    // AddPlayerServices adds the mall before this service, so its Consume is already loaded. Any
    // value but 0 ends these offers.
    if (mall.Consume != 0) return;
    // Counts days with a start, not calendar days: a player who starts on Monday and next on
    // Thursday is on day 2 that Thursday.
    switch (DayCount) {
        case 2: mall.SetStartFirstHeartGiftTime(); return todayGift.push_back(MallGiftType::FirstHeart);
        case 3: mall.SetStartWarmHeartGiftTime(); return todayGift.push_back(MallGiftType::WarmHeart);
        case 4: mall.SetStartHelpHeartGiftTime(); return todayGift.push_back(MallGiftType::Help);
        default: return;
    }
}

}  // namespace activities
