/*
 * Counts seconds of play until a limit is reached, which unlocks the lucky draw, and raises
 * OnTimeChange whenever the count moves. The limit comes from the client's config and is read
 * again when that changes. The daily gift is separate: its row is loaded here, but the mark that
 * it was taken lives in TodayService.
 */
#include "activities/online_box/online_box_service.h"

#include "activities/today/today_service.h"
#include "client/core/client.h"
#include "client/core/defines.h"
#include "client/core/services.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

constexpr std::int64_t DefaultMaxTime = 1800;
// Added to the count rather than replacing it, so it fills any limit up to 60000 seconds.
constexpr std::int64_t MoreThanFull = 60000;

}  // namespace

void OnlineBoxService::Load() {
    for (const JToken& row : Utils::GetLocalJson("OnlineReward")) onlineReward.emplace_back(row);
    onlineTime = EncryptedPrefs::GetLong(Defines::OnlineTime);
    onlineRewardCount = EncryptedPrefs::GetInt(Defines::OnlineRewardCount);

    Timer::LoopTask(Bind(this, [this] { AddOnlineTime(); }), 1, /*realTime=*/true);
    Client::Ins->Config.OnChange.Add(this, &OnlineBoxService::ReadMaxTime);
    // Until this runs the limit is 0 and CanReceive would be true even with nothing counted.
    ReadMaxTime();
}

void OnlineBoxService::Save() {
    EncryptedPrefs::SetLong(Defines::OnlineTime, onlineTime);
    EncryptedPrefs::SetInt(Defines::RewardIndex, RewardIndex);
    EncryptedPrefs::SetInt(Defines::OnlineRewardCount, onlineRewardCount);
}

void OnlineBoxService::OnLineTimeAdd() {
    onlineTime += MoreThanFull;
    OnTimeChange();
}

void OnlineBoxService::ResetOnlineTime() {
    // Drops any surplus too, so a count filled by OnLineTimeAdd is good for one draw, not several.
    onlineTime = 0;
    if (onlineRewardCount < FixedRewardCount) ++onlineRewardCount;
    OnTimeChange();
}

void OnlineBoxService::GetToDayOnlineReward() {
    Services::Today->GetTodayOnlineReward = true;
}

void OnlineBoxService::AddOnlineTime() {
    // Stops the count at the limit, and the events with it.
    if (CanReceive()) return;
    ++onlineTime;
    OnTimeChange();
}

void OnlineBoxService::ReadMaxTime() {
    onlineMaxTime = Client::Ins->Config["OnlineMaxTime"].OptLong(DefaultMaxTime);
}

}  // namespace activities
