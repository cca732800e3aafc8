/*
 * Sells a gift pack that has no time limit. Show checks that the product can be bought and passes
 * it to OnUIShowArgs, which builds the gift data and fills the name, picture, price and item slots
 * from it. OnClickBuy later takes the product and its goods from that same data.
 */
#include "economy/mall/buy_normal_gift_dialog.h"

#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace client;
using namespace framework;

void BuyNormalGiftDialog::Describe(Type<BuyNormalGiftDialog>& type) {
    type.Field("giftName", &BuyNormalGiftDialog::giftName);
    type.Field("giftIcon", &BuyNormalGiftDialog::giftIcon);
    type.Field("buyPrice", &BuyNormalGiftDialog::buyPrice);
    type.Field("normalGiftItems", &BuyNormalGiftDialog::normalGiftItems);
    type.Handler("OnUIShowArgs", &BuyNormalGiftDialog::OnUIShowArgs);
    type.Handler("OnClickBuy", &BuyNormalGiftDialog::OnClickBuy);
}

void BuyNormalGiftDialog::Show(const Product& product) {
    if (!Client::Ins->Config.SupportIAP || !Services::Mall->CheckOnSale(product)) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/BuyNormalGiftDialog"}, product);
}

void BuyNormalGiftDialog::OnUIShowArgs(const Product& product) {
    // Kept for OnClickBuy, whose data.value() throws if the dialog was never given a product.
    data.emplace(product);
    giftName->SetText(data->GetLocalName());
    giftIcon->sprite = GiftSprite(data->IconName);
    buyPrice->SetText(product->LocalPrice());
    ItemIcon::Fill(normalGiftItems, data->GiftItems);
}

void BuyNormalGiftDialog::OnClickBuy() {
    // The callback owns copies of the goods and the group, so it needs no field of the dialog once
    // the payment completes.
    Services::Mall->BuyProduct(data.value().Product, [items = data->GiftItems, group = OwnGroup()] {
        group.BackThis();
        GetItemDialog::Show(items);
    });
}

}  // namespace economy
