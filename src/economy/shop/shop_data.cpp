/*
 * Reads the shop's rows and works out prices on demand, so the cat's discount counts at its
 * present value. Claimed gifts are remembered in the encrypted preferences, apart from the rows.
 */
#include "economy/shop/shop_data.h"

#include "client/core/services.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "home/cats/cat_service.h"

namespace economy {

using namespace framework;

namespace {

int Discounted(int price) {
    // The buff is a factor on the price, and the fraction is dropped: 0.9 on 55 gives 49.5, so 49.
    return Truncate(client::Services::Cat->GetCatBuffValue(home::CatBuff::ShopDiscount) * static_cast<float>(price));
}

std::string ReceivedKey(int tab) {
    return fmt::format("ShopGift_{}", tab);
}

}  // namespace

ShopCoinData::ShopCoinData(const JToken& row)
    : BuyAmount(row["BuyAmount"].AsInt()), Discount(row["Discount"].AsFloat()), baseCost(row["CostAmount"].AsInt()) {}

// Only the cat's factor is applied; the row's Discount does not enter into it.
int ShopCoinData::CostAmount() const {
    return Discounted(baseCost);
}

ShopPropData::ShopPropData(const JToken& row)
    : BuyItem(row["BuyItemId"].AsInt(), row["BuyAmount"].AsInt()),
      disccount(row["Discount"].AsFloat()),
      baseUnitPrice(row["CostItemId"].AsInt(), row["UnitAmount"].AsInt()) {}

Item ShopPropData::UnitPrice() const {
    return {baseUnitPrice.Type, Discounted(baseUnitPrice.Amount)};
}

Item ShopPropData::GetFullPrice() const {
    const Item unit = UnitPrice();
    // disccount is the percentage left to pay. The unit price is already truncated, so a base of
    // 55 at a cat factor of 0.9 and 80 percent costs 0.8 * 49 * 10 = 392 for 10 pieces, not 396.
    return {unit.Type,
            engine::Truncate(disccount / 100 * static_cast<float>(unit.Amount) * static_cast<float>(BuyItem.Amount))};
}

ShopGiftData::ShopGiftData(const JToken& row)
    : ID(row["ID"].AsInt()),
      Name(row["Name"].AsString()),
      Type(row["Type"].AsInt()),
      BuyItems(Item::ListOf(row["BuyItemId"], row["BuyAmount"])),
      CostItem(row["CostItemId"].AsInt(), row["CostAmount"].AsInt()) {}

std::string ShopGiftData::LocalName() const {
    return LocalizedUtil::TIfKey(Name);
}

// The flag is kept by Type and not by ID, so gifts that share a Type count as claimed together.
bool ShopGiftData::IsReceived() const {
    return EncryptedPrefs::GetBool(ReceivedKey(Type));
}

void ShopGiftData::SetReceived() const {
    EncryptedPrefs::SetBool(ReceivedKey(Type), true);
}

}  // namespace economy
