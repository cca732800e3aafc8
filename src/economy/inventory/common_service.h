// The player's inventory and profile: every credit and debit in the game goes through here.
#pragma once

#include <map>
#include <optional>

#include "client/core/defines.h"
#include "client/core/service.h"
#include "economy/inventory/level_tables.h"
#include "economy/shop/shop_data.h"
#include "engine/core/event.h"
#include "framework/storage/stored_value.h"

namespace economy {

class CommonService : public client::IService {
public:
    using Payment = std::function<void(bool paid)>;

    static constexpr int MaxLevel = 450;

    void Load() override;
    void Save() override;

    // ---- Inventory
    int GetItemAmount(ItemType type) const { return stock.at(type).count; }
    // Stops at zero. A deduction is ignored while the kind is free to use.
    void ChangeItemAmount(ItemType type, int amount);
    void ChangeItemAmount(const Item& item) { ChangeItemAmount(item.Type, item.Amount); }
    // All or nothing; the callback runs before this returns.
    void ConsumeItem(ItemType type, int amount, const Payment& callback, bool notEnoughTip = true);
    void ConsumeItem(const Item& item, const Payment& callback, bool notEnoughTip = true) {
        ConsumeItem(item.Type, item.Amount, callback, notEnoughTip);
    }

    void AddItemChange(ItemType type, engine::Owner owner, engine::Action callback);
    void RemoveItemChange(ItemType type, engine::Owner owner);

    // Adds to what is left of a running period of free use.
    void AddItemFree(ItemType type, std::int64_t seconds);
    // The seconds of free use left; zero or less when none runs.
    std::int64_t ItemInFree(ItemType type) const;

    // Zero for a kind that is open from the start.
    int GetItemUnLockLevel(ItemType type) const;
    // The shop's row that sells this kind, or null.
    const ShopPropData* GetPropData(ItemType type) const;

    // ---- Levels
    // Takes the level just won. A level with a hard form must be won twice before Level moves on.
    void SetLevel(int level);
    // Null unless that level is waiting to be won in its hard form.
    const HardLevel* GetHardLevel(int level) const;
    bool IsHardLevel(int level) const { return GetHardLevel(level) != nullptr; }
    void SkipHardLevel(int level);
    bool CheckMaxLevel() const { return Level > MaxLevel; }

    // ---- VIP membership
    void EnableVip();
    void DisableVip();
    std::int64_t GetVipRemainingTime() const;
    void GetVipEveryDayReward();

    void UnLockSavingPig() { IsUnlockSavingPig = true; }

    // ---- Kept in memory and written by Save
    int OwnId = 101;  // The character who speaks the player's lines.
    int Level = 1;    // The next level to play.
    std::int64_t LeaveTime = 0;
    bool CatTrain = false;
    bool Evaluation = false;

    // ---- Stored as soon as they are assigned
    framework::Stored<bool> IsVip{"IsVip", false};
    framework::Stored<std::int64_t> VipStartTime{"VipStartTime", 0};  // On the clock of Stamp_NowDateTime.
    framework::Stored<bool> IsUnlockSavingPig{"SavingPig", false};
    framework::Stored<bool> RemoveAdByDiamond{"RemoveAdByDiamond", false};
    framework::Stored<bool> IsFirstLucky{"IsFirstLuck", false};
    framework::Stored<bool> IsFirstSaving{"IsFirstSaving", false};
    framework::Stored<bool> IsFirstActivity{"IsFirstActivity", false};
    framework::Stored<bool> IsFirstSpin{"IsFirstSpin", false};
    framework::Stored<bool> DailyFailTwice{client::Defines::TodayFailTwice, true};
    framework::Stored<int> LastFailLevel{"LastFailLevel", 0};

    // ---- The shop's tables
    std::vector<ShopPropData> GameProp, CatProp;
    std::vector<ShopGiftData> ShopGift;

private:
    static constexpr int NoLevel = -1;

    struct Stock {
        int count = 0;
        std::int64_t freeUntil = 0;  // Zero if the kind was never free.
        engine::Event<> changed;
    };

    void LoadTables();
    void CheckVipExpiry();
    // Unknown until the mall's catalogue has arrived.
    std::optional<std::int64_t> VIP_ONE_MONTH() const;

    std::map<ItemType, Stock> stock;
    std::map<ItemType, ItemUnLockData> unlocks;
    std::map<int, HardLevel> hardLevels;
    int pendingHardLevel = NoLevel;
};

}  // namespace economy
