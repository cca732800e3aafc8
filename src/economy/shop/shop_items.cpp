/*
 * Fills the shop's cards and carries out their purchases. SetInfo copies a row's data into the
 * card, and a click passes that copy to Sell, which checks the balance, asks, takes the price,
 * closes the shop and then runs the delivery it was given. Coins and props deliver through
 * SellItem, gifts through OpenGift. A gift can also be had for a video, which goes round Sell and
 * leaves the shop open.
 */
#include "economy/shop/shop_items.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "economy/shop/shop_dialog.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/dialogs/common_tip.h"

namespace economy {

using namespace client;
using namespace framework;

namespace {

// Asks, takes the price, closes the shop that the card lies in, and delivers.
void Sell(const Component& card, const Item& price, const std::string& name, int amount, Action deliver) {
    // Spares the player a question that could not lead to a sale. The payment has its own result,
    // tested below as paid.
    if (!price.IsEnough()) return CommonTip::Show(Item::NotEnoughTip(price.Type));

    // Looked up now and kept by value, so that the answer to the dialog needs nothing more from
    // the card.
    const UIGroup shop = card.GetObject()->GetInParents<ShopDialog>()->OwnGroup();
    const auto pay = [price, shop, deliver = std::move(deliver)] {
        Services::Common->ConsumeItem(price, [&](bool paid) {
            if (!paid) return;
            // The shop closes before the delivery, so whatever tip or dialog deliver shows comes
            // after the shop has been told to go.
            shop.BackThis();
            deliver();
        });
    };
    CommonDialog::Show("", LocalizedUtil::T("SURE_ISBUY", price.CostText(), name, amount),
                       LocalizedUtil::T("COMMON_DIALOG_OK"), LocalizedUtil::T("COMMON_DIALOG_CANCEL"), pay);
}

void SellItem(const Component& card, const Item& price, const Item& goods) {
    // goods is copied into the closure, since it belongs to a card of the shop that closes before
    // this runs.
    Sell(card, price, goods.Name(), goods.Amount, [goods] {
        goods.GetThis();
        CommonTip::Show(Item::GetTip(goods));
    });
}

void OpenGift(const ShopGiftData& gift) {
    // Marked first, so that IsReceived can already turn away a second claim while the dialog is
    // up.
    gift.SetReceived();
    GetItemDialog::Show(gift.BuyItems);
}

}  // namespace

void ShopCoinItem::Describe(Type<ShopCoinItem>& type) {
    type.Field("amountText", &ShopCoinItem::amountText);
    type.Field("costText", &ShopCoinItem::costText);
    type.Field("picture", &ShopCoinItem::picture);
    type.Field("pictures", &ShopCoinItem::pictures);
    type.Handler("OnBuyClick", &ShopCoinItem::OnBuyClick);
}

void ShopCoinItem::SetInfo(int position, const ShopCoinData& row) {
    coins = {ItemType::Coin, row.BuyAmount};
    price = {ItemType::Diamond, row.CostAmount()};
    amountText->SetText(std::to_string(coins.Amount));
    costText->SetText(std::to_string(price.Amount));
    // Rows beyond the last picture share it: with 4 pictures, position 2 shows index 2 and
    // position 6 shows index 3. The list must not be empty, or at throws.
    picture->sprite = pictures.at(std::min<std::size_t>(position, pictures.size() - 1));
}

void ShopCoinItem::OnBuyClick() {
    SellItem(*this, price, coins);
}

void ShopPropItem::Describe(Type<ShopPropItem>& type) {
    type.Field("buyItem", &ShopPropItem::buyItem);
    type.Field("costItem", &ShopPropItem::costItem);
    type.Field("nameText", &ShopPropItem::nameText);
    type.Handler("OnBuyClick", &ShopPropItem::OnBuyClick);
}

void ShopPropItem::SetInfo(const ShopPropData& row) {
    goods = row.BuyItem;
    fullPrice = row.GetFullPrice();
    nameText->SetText(goods.Name());
    buyItem->SetItem(goods);
    costItem->SetItem(fullPrice);
}

void ShopPropItem::OnBuyClick() {
    SellItem(*this, fullPrice, goods);
}

void ShopGiftItem::Describe(Type<ShopGiftItem>& type) {
    type.Field("buyItemParent", &ShopGiftItem::buyItemParent);
    type.Field("buyItemTemplate", &ShopGiftItem::buyItemTemplate);
    type.Field("nameText", &ShopGiftItem::nameText);
    type.Field("costItem", &ShopGiftItem::costItem);
    type.Handler("OnBuyClick", &ShopGiftItem::OnBuyClick);
    type.Handler("OnAdClick", &ShopGiftItem::OnAdClick);
}

void ShopGiftItem::SetInfo(const ShopGiftData& row) {
    data = row;
    nameText->SetText(row.LocalName());
    for (const Item& item : row.BuyItems) {
        Clone(buyItemTemplate, buyItemParent)->SetText(fmt::format("{} x{}", item.Name(), item.Amount));
    }
    // The template serves only as the pattern for the lines above, so it is hidden once they are
    // cloned.
    buyItemTemplate->GetObject()->SetActive(false);
    costItem->SetItem(row.CostItem);
}

void ShopGiftItem::OnBuyClick() {
    const ShopGiftData& gift = data.value();
    // A gift counts as one piece in the question, however many items it holds. The closure has its
    // own copy of the row.
    Sell(*this, gift.CostItem, gift.LocalName(), 1, [gift] { OpenGift(gift); });
}

void ShopGiftItem::OnAdClick() {
    // The video may outlast the card, so the row is copied and the card is held by a Ref that is
    // tested before use.
    Services::Ad->ShowVideo([gift = data.value(), card = Ref(GetObject())] {
        // The gift may have been taken by another route since the click, and it can be had only
        // once.
        if (gift.IsReceived()) return;
        // This way does not close the shop, so the card has to be hidden by hand.
        if (card) card->SetActive(false);
        OpenGift(gift);
        StatEvent::AdPoint.Trigger({{fmt::format("ShopGift{}", gift.Type), 1}});
    });
}

}  // namespace economy
