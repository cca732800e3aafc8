// Which item of the player's stock pays for which booster.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "economy/inventory/item.h"
#include "match3/boosters/booster_type.h"

namespace match3 {

struct BoosterItem {
    BoosterType booster;
    economy::ItemType item;
};

// Read in both directions, and each lookup takes the first row that fits, so a booster or an item
// must not appear twice. A new booster of this sort needs a row here.
inline constexpr BoosterItem BoosterItems[] = {
    {BoosterType::BoxBreaker, economy::ItemType::Prop_Bomb},
    {BoosterType::SingleBreaker, economy::ItemType::Hammer},
    {BoosterType::RowBreaker, economy::ItemType::ClearHorizontal},
    {BoosterType::ColumnBreaker, economy::ItemType::ClearVertical},
};

inline BoosterType BoosterOf(economy::ItemType itemType) {
    const BoosterItem* found = std::ranges::find(BoosterItems, itemType, &BoosterItem::item);
    if (found == std::end(BoosterItems)) throw std::invalid_argument("itemType");
    return found->booster;
}

inline economy::ItemType ItemOf(BoosterType booster) {
    // None has no row, so asking for the price while no booster is armed throws instead of
    // charging for a wrong item.
    const BoosterItem* found = std::ranges::find(BoosterItems, booster, &BoosterItem::booster);
    if (found == std::end(BoosterItems)) throw std::invalid_argument("No booster is armed");
    return found->item;
}

}  // namespace match3
