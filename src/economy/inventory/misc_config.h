// The game's named balance numbers. Costs are diamonds and intervals seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "economy/inventory/item.h"

namespace economy {

struct MiscConfig {
    // Fills the fields from the table "MiscConfig"; throws when a key is missing, doubled or of the wrong kind.
    static void Load();
    static void Read(const framework::JArray& rows);

    // ---- The levels from which features are open
    static constexpr int Unlock_Task = 5;
    static constexpr int Unlock_CatCard = 6;
    static constexpr int Unlock_Activity = 9;
    static constexpr int Unlock_TrainCat = 20;
    static constexpr int Unlock_LuckDraw = 25;
    static constexpr int Unlock_SavingPig = 30;
    static constexpr int Unlock_Turn = 40;

    // ---- Energy
    static inline int MaxStrength;
    static inline int StrengthInterval;
    static inline int FullStrengthCost;
    static inline int OneStrengthCost;

    // ---- What a video pays
    static inline int AdToDiamond;
    static inline int AdToCoin;

    // ---- The wheel and the lucky draw
    static inline int SpinCount;
    static inline std::int64_t SpinInterval;
    static inline int UpSpinRateCost;
    static inline float AddSpinRate;
    static inline int DrawDiamondCost;

    // ---- The saving pot, in coins, and the combo rewards that fill it
    static inline int MaxSavingPot;
    static inline int MinSavingPot;
    static inline int SavingPotDiamondCost;
    static inline float CombineRewardRate;
    static inline int CombineReward;

    // ---- The revival dialog's offer, always of two items
    static inline int RevivalExtraCost;
    static inline std::vector<Item> RevivalExtraItem;

    // How long the player must have been away to find a letter.
    static inline int MailInterval;
    // How long a cat's needs take to drop a point.
    static inline std::int64_t ExpendCatInterval;

    // ---- In the table, but used by no rule
    static inline int VipCost;
    static inline int MaxAdd5Count;
    static inline int MaxAdCountNormal;
    static inline int MaxAdCount3;
    static inline int MaxAdCount5;
};

}  // namespace economy
