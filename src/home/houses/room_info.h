// One room: its furniture slots, how far it is decorated, and the rewards for that.
#pragma once

#include <deque>
#include <set>

#include "economy/inventory/item.h"
#include "framework/common/utils.h"
#include "home/decorations/fixed_decorate.h"

namespace home {

class RoomInfo : public IInfo {
public:
    // For a third, two thirds and all of the room's furniture.
    static constexpr int GiftCount = 3;

    // From a row of "RoomData" and the room's save slot.
    explicit RoomInfo(const JToken& row);
    // Adds the slot of a row of "FixedDecorate".
    void LoadDecorate(const JToken& row);

    std::string_view InfoType() const override { return "UI.RoomInfo"; }
    int InfoId() const override { return RoomId; }
    // Writes its slots too.
    void SaveInfo() override;

    std::string Name() const;
    bool IsUnlock() const { return unlocked; }
    void Unlock();

    // ---- Furniture
    // Throws for a slot that the room does not have.
    FixedDecorate& GetDecorate(int id);
    // Ascending, each once.
    std::vector<DecorateType> DecorateTypes() const;
    // Every variant of the unlocked slots of that kind.
    std::vector<BaseDecorate*> GetFixedDecorates(DecorateType kind);
    // The share of all variants that the player owns, now and before the last one came.
    float Progress() const { return ShareOf(OwnedCount()); }
    float LastProgress() const { return ShareOf(OwnedCount() - 1); }
    bool CheckComplete() const { return OwnedCount() == VariantCount(); }

    // ---- Shabby objects. These are not saved: the story tells them again at every start.
    bool IsCleaned(int id) const { return cleaned.contains(id); }
    void AddCleaned(int id) { cleaned.insert(id); }

    // ---- Rewards
    bool IsGiftReward(int index) const { return index >= 0 && index < GiftCount && gifts[index] != Gift::Kept; }
    // It counts as given for this run, but is not saved so: a box that was never taken comes again after a restart.
    void SendGift(int index) { gifts.at(index) = Gift::Sent; }
    void SetGiftReward(int index) { gifts.at(index) = Gift::Taken; }
    bool ReceiveAchievement() const { return achievementReceived; }
    // Pays the achievement's reward, once.
    void ReceiveReward();

    const int RoomId, HouseId;
    // For the achievement.
    const economy::Item Reward;
    // For completing the room, with that many seconds of free energy.
    const std::vector<economy::Item> DecorateRewards;
    const std::int64_t StrengthTime;
    // The gifts along the way.
    const std::vector<economy::Item> PlotFinishRewads;
    // The completion reward has been collected.
    bool CompleteReward = false;

private:
    enum class Gift { Kept, Sent, Taken };

    int OwnedCount() const;
    int VariantCount() const;
    float ShareOf(int count) const { return static_cast<float>(count) / static_cast<float>(VariantCount()); }

    std::deque<FixedDecorate> slots;
    std::set<int> cleaned;
    std::array<Gift, GiftCount> gifts{};
    bool achievementReceived = false, unlocked = false;
};

}  // namespace home
