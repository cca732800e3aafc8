/*
 * Joins a room's content row to its saved flags and answers questions about its furniture from the
 * slots. The constructor reads the row and the save, LoadDecorate then adds the slots one row at a
 * time, and SaveInfo writes the flags back under the same keys. Progress and completion are
 * counted afresh from the slots at each call, so the slots have to be loaded before anyone asks.
 * Unlock, the gift setters and ReceiveReward change memory; SaveInfo makes the change last.
 */
#include "home/houses/room_info.h"

#include "client/analytics/stat_event.h"
#include "economy/inventory/common_service.h"
#include "economy/rewards/get_item_dialog.h"
#include "framework/text/localized_util.h"
#include "home/houses/house_service.h"
#include "home/record_list.h"

namespace home {
namespace {

// The position in this array is the gift's index, both for loading and for saving, so reordering
// the keys would give one gift the saved state of another.
constexpr std::array<std::string_view, RoomInfo::GiftCount> GiftKeys{"IsFirstGiftReward", "IsSecondGiftReward",
                                                                     "IsThirdGiftReward"};
// A room that opens from this player level on brings the online box with it.
constexpr int OnlineBoxLevel = 5;

}  // namespace

RoomInfo::RoomInfo(const JToken& row)
    : RoomId(row["RoomId"].AsInt()),
      HouseId(row["HouseId"].AsInt()),
      Reward(row),
      DecorateRewards(economy::Item::ListOf(row["CompleteItemId"], row["CompleteAmount"])),
      StrengthTime(row["StrengthTime"].AsLong()),
      PlotFinishRewads(economy::Item::ListOf(row["PlotRewardIds"], row["PlotRewardAmounts"])) {
    // This stays in the body because RoomId must be set first: InfoId returns it.
    const JObject saved = Utils::GetInfoJson(*this).OptObject();
    CompleteReward = saved["CompleteReward"].OptBool();
    achievementReceived = saved["ReceiveAchievement"].OptBool();
    unlocked = saved[UnlockedKey].OptBool();
    for (int i = 0; i < GiftCount; ++i) gifts[i] = saved[GiftKeys[i]].OptBool() ? Gift::Taken : Gift::Kept;
}

void RoomInfo::LoadDecorate(const JToken& row) {
    const int id = row["DecorateId"].AsInt();
    if (FindRecord(slots, &FixedDecorate::DecorateId, id)) {
        throw ContentError(fmt::format("FixedDecorate names slot {} twice", id));
    }
    // A deque keeps references to its elements valid when it grows at the end, so what GetDecorate
    // handed out survives later rows.
    slots.emplace_back(row);
}

void RoomInfo::SaveInfo() {
    JObject saved{
        {"CompleteReward", CompleteReward}, {"ReceiveAchievement", achievementReceived}, {UnlockedKey, unlocked}};
    // Sent is written as false, just like Kept, so the constructor reads it back as Kept.
    for (int i = 0; i < GiftCount; ++i) saved.Set(GiftKeys[i], gifts[i] == Gift::Taken);
    Utils::SaveInfoJson(*this, saved);
    for (const FixedDecorate& slot : slots) slot.SaveInfo();
}

std::string RoomInfo::Name() const {
    return LocalizedUtil::T(fmt::format("RoomName_{}", RoomId));
}

void RoomInfo::Unlock() {
    // A second call stops here, so the event goes out once. A room loaded as unlocked gets its
    // flag from the constructor, without the event.
    if (std::exchange(unlocked, true)) return;
    client::StatEvent::RoomUnlock.Trigger({{"RoomID", std::to_string(RoomId)}});
    if (Services::Common->Level >= OnlineBoxLevel) Services::House->SetFirstBedRoomUnlock(true);
}

FixedDecorate& RoomInfo::GetDecorate(int id) {
    FixedDecorate* slot = FindRecord(slots, &FixedDecorate::DecorateId, id);
    if (!slot) throw std::out_of_range(fmt::format("Room {} has no slot {}", RoomId, id));
    return *slot;
}

std::vector<DecorateType> RoomInfo::DecorateTypes() const {
    // The set sorts and drops repeats: slots of kinds 3, 1, 3 give 1, 3.
    std::set<DecorateType> kinds;
    for (const FixedDecorate& slot : slots) kinds.insert(slot.DecorateType);
    return {kinds.begin(), kinds.end()};
}

std::vector<BaseDecorate*> RoomInfo::GetFixedDecorates(DecorateType kind) {
    std::vector<BaseDecorate*> variants;
    for (FixedDecorate& slot : slots) {
        if (!slot.IsUnlock() || slot.DecorateType != kind) continue;
        for (FixedDecorateItem& variant : slot.Items) variants.push_back(&variant);
    }
    return variants;
}

// Locked slots count here and in VariantCount, unlike in GetFixedDecorates. With slots of 3 and 2
// variants and 2 of them owned, Progress is 2/5 and LastProgress 1/5.
int RoomInfo::OwnedCount() const {
    std::ptrdiff_t count = 0;
    for (const FixedDecorate& slot : slots) count += std::ranges::count_if(slot.Items, &BaseDecorate::IsOwn);
    return static_cast<int>(count);
}

int RoomInfo::VariantCount() const {
    std::size_t count = 0;
    for (const FixedDecorate& slot : slots) count += slot.Items.size();
    return static_cast<int>(count);
}

void RoomInfo::ReceiveReward() {
    if (std::exchange(achievementReceived, true)) return;
    economy::GetItemDialog::Show({Reward});
}

}  // namespace home
