#include "economy/shop/shop_data.h"

#include "framework/common/utils.h"

namespace economy {

using namespace framework;

ShopPropData::ShopPropData(const JToken& row)
    : BuyItem(row["BuyItemId"].AsInt(), row["BuyAmount"].AsInt()),
      disccount(row["Discount"].AsFloat()),
      baseUnitPrice(row["CostItemId"].AsInt(), row["UnitAmount"].AsInt()) {}

Item ShopPropData::UnitPrice() const {
    return baseUnitPrice;
}

Item ShopPropData::GetFullPrice() const {
    const Item unit = UnitPrice();
    return {unit.Type,
            engine::Truncate(disccount / 100 * static_cast<float>(unit.Amount) * static_cast<float>(BuyItem.Amount))};
}

ShopGiftData::ShopGiftData(const JToken& row)
    : ID(row["ID"].AsInt()),
      Name(row["Name"].AsString()),
      Type(row["Type"].AsInt()),
      CostItem(row["CostItemId"].AsInt(), row["CostAmount"].AsInt()) {
    const std::vector<int> kinds = Utils::Str2Arr(row["BuyItemId"].AsString(), ParseInt);
    const std::vector<int> amounts = Utils::Str2Arr(row["BuyAmount"].AsString(), ParseInt);
    for (std::size_t i = 0; i < kinds.size(); ++i) BuyItems.emplace_back(kinds[i], amounts.at(i));
}

}  // namespace economy
