/*
 * Builds items from table data, words them for the player and passes credits on to the inventory.
 * An item is just a kind and an amount; what the player holds lives in CommonService, so the
 * current count is asked for at each call.
 */
#include "economy/inventory/item.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"

namespace economy {

using client::Services;
using framework::LocalizedUtil;

Item::Item(const framework::JToken& data) : Type(data["ItemId"].AsEnum<ItemType>()), Amount(data["Amount"].AsInt()) {}

std::vector<Item> Item::ListOf(const framework::JToken& kinds, const framework::JToken& amounts) {
    using framework::Utils;
    const std::vector<int> kindIds = Utils::Str2Arr(kinds.AsString(), framework::ParseInt);
    const std::vector<int> counts = Utils::Str2Arr(amounts.AsString(), framework::ParseInt);
    std::vector<Item> items;
    // Pairs the two cells by position: "101,301" with "50,2" gives 50 of kind 101 and 2 of kind
    // 301. The checked at() throws when there are fewer amounts than kinds.
    for (std::size_t i = 0; i < kindIds.size(); ++i) items.emplace_back(kindIds[i], counts.at(i));
    return items;
}

std::string Item::GetName(ItemType type) {
    // The kind's number is part of the text key, so Hammer is looked up as Item_Name_301.
    // Renumbering a kind would need new keys in the texts.
    return LocalizedUtil::T(fmt::format("Item_Name_{}", static_cast<int>(type)));
}

std::string Item::GetTip(ItemType type, int amount) {
    return LocalizedUtil::T("Item_GetTip", GetName(type), amount);
}

std::string Item::NotEnoughTip(ItemType type) {
    return LocalizedUtil::T("Item_NotEnough_Tip", GetName(type));
}

std::string Item::CostText() const {
    return LocalizedUtil::T("SHOP_COST", Name(), Amount);
}

std::string Item::Desc() const {
    return LocalizedUtil::T(fmt::format("Item_Des_{}", static_cast<int>(Type)));
}

int Item::NowAmount() const {
    return Services::Common->GetItemAmount(Type);
}

void Item::GetThis() const {
    // Follows the inventory's rules for a negative amount: the count stops at zero, and nothing is
    // taken during free use.
    Services::Common->ChangeItemAmount(Type, Amount);
}

}  // namespace economy
