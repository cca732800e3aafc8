#include "activities/friend/friend_service.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"

namespace activities {

using namespace client;
using namespace framework;
using home::CatUnlockCardData;

namespace {

constexpr std::string_view VisitKey = "FriendShowID";
constexpr std::int64_t StayTime = 10;
// Once his gift is taken he stays this long at most, even if the clock has been set back.
constexpr std::int64_t LongestStay = 1800;

constexpr int LastEarlyLevel = 20;
constexpr int EarlyCardPercent = 20;
constexpr int LaterCardPercent = 50;

}  // namespace

FriendExistData FriendExistData::FromJson(const JToken& json) {
    return {.FriendId = json["FriendId"].AsInt(),
            .FriendComeTime = json["FriendComeTime"].AsLong(),
            .FriendLeaveTime = json["FriendLeaveTime"].AsLong(),
            .friendType = json["IsCard"].AsEnum<FriendType>(),
            .GetReward = json["GetReward"].AsBool(),
            .PointIndex = json["PointIndex"].AsInt()};
}

JObject FriendExistData::ToJson() const {
    // "IsCard" holds the kind's number, so a postcard is 0.
    return {{"FriendId", FriendId}, {"FriendComeTime", FriendComeTime}, {"FriendLeaveTime", FriendLeaveTime},
            {"IsCard", friendType}, {"GetReward", GetReward},           {"PointIndex", PointIndex}};
}

void FriendService::Load() {
    for (const JToken& json : Utils::GetLocalJson("CatUnlockCardData")) {
        const CatUnlockCardData row(json);
        if (GetFriendDataByLevel(row.CatTotalLevel))
            throw ContentError(fmt::format("CatUnlockCardData has level {} twice", row.CatTotalLevel));
        catFriendList.push_back(row);
    }
}

void FriendService::Save() {
    if (!Info) return;
    FriendExistData saved = *Info;
    if (isGiftOpen) saved.GetReward = false;
    Utils::SaveJson(VisitKey, saved.ToJson());
}

void FriendService::SpawnFriend() {
    if (isGiftOpen) return;
    const std::int64_t now = TimeUtil::Timestamp();
    if (friendResetTime <= 0) {
        friendResetTime = now + FriendTimeReset;
        return;
    }

    const JObject visit = Utils::GetJson(VisitKey).OptObject();
    if (visit.Count() == 0) {
        if (now > friendResetTime && Services::Common->Level >= economy::MiscConfig::Unlock_CatCard)
            GenerateANewFriend();
        return;
    }

    Info = FriendExistData::FromJson(visit);
    if (Info->GetReward && now - Info->FriendLeaveTime >= FriendTimeReset) GenerateANewFriend();
}

void FriendService::GenerateANewFriend() {
    const std::int64_t now = TimeUtil::Timestamp();
    IsHaveFriend = true;
    Info = FriendExistData{.FriendComeTime = now, .FriendLeaveTime = now + StayTime, .friendType = ChooseGift()};
    Save();
}

FriendType FriendService::ChooseGift() const {
    const int cardPercent = Services::Common->Level <= LastEarlyLevel ? EarlyCardPercent : LaterCardPercent;
    return IsFirstOutCard || Utils::GetRandom(cardPercent) ? FriendType::Card : FriendType::Coin;
}

bool FriendService::OnFriendGetReward() {
    if (!Info || Info->GetReward) return true;
    Info->GetReward = true;
    Info->FriendLeaveTime = std::min(Info->FriendLeaveTime, TimeUtil::Timestamp() + LongestStay);
    Save();
    return false;
}

void FriendService::OpenGift() {
    isGiftOpen = true;
    OnFriendGetReward();
}

void FriendService::OnGiftPaid() {
    isGiftOpen = false;
    Save();
}

int FriendService::GetFriendCoins(int level) const {
    int coins = 0;
    for (const CatUnlockCardData& row : catFriendList) {
        if (row.CatTotalLevel <= level) coins += row.CoinCount;
    }
    return coins;
}

std::vector<int> FriendService::GetAllUnLockCardIds(int level) const {
    std::vector<int> ids;
    for (const CatUnlockCardData& row : catFriendList) {
        if (row.CatTotalLevel <= level && row.UnlockCardID > 0) ids.push_back(row.UnlockCardID);
    }
    return ids;
}

const CatUnlockCardData* FriendService::GetFriendDataByLevel(int level) const {
    const auto row = std::ranges::find(catFriendList, level, &CatUnlockCardData::CatTotalLevel);
    return row == catFriendList.end() ? nullptr : &*row;
}

}  // namespace activities
