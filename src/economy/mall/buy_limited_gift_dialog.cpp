/*
 * Sells one timed offer in a dialog whose panels each stand for one kind of gift. Show opens it
 * with a product, OnUIShowArgs turns that into gift data, and each panel compares the gift's kind
 * with its own index to show or hide itself. The visible panel then keeps its countdown current,
 * while the buy button checks the offer again before it starts a payment.
 */
#include "economy/mall/buy_limited_gift_dialog.h"

#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/mall/mall_dialog.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/common/time_util.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace client;
using namespace framework;

void GiftTab::Describe(Type<GiftTab>& type) {
    type.Field("index", &GiftTab::index);
    type.Field("giftTime", &GiftTab::giftTime);
    type.Field("oldPrice", &GiftTab::oldPrice);
    type.Field("nowPrice", &GiftTab::nowPrice);
    type.Field("discount", &GiftTab::discount);
    type.Field("giftNameIcon", &GiftTab::giftNameIcon);
    type.Field("normalGiftItem", &GiftTab::normalGiftItem);
    type.Field("normalItemParent", &GiftTab::normalItemParent);
}

// A panel of another kind returns before it touches the gift's texts and pictures, so those keep
// whatever they held.
void GiftTab::SetInfo(const MallGiftData& gift) {
    const bool isShow = gift.MallGiftType == static_cast<MallGiftType>(index);
    GetObject()->SetActive(isShow);
    if (!isShow) return;

    giftNameIcon->sprite = GiftSprite(gift.GetLocalIconUrl());
    giftNameIcon->SetNativeSize();
    ItemIcon::List(*normalGiftItem, normalItemParent, gift.GiftItems);
    oldPrice->SetText(MallService::GetLocalOldPrice(gift.Product));
    nowPrice->SetText(gift.Product->LocalPrice());
    discount->SetText(MallService::GetGiftDiscount(gift.Product));
    // Sets the countdown at once, so that the panel does not first appear with an old time.
    OnUpdate();
}

// The time left is looked up by kind on each update, not counted down here. At zero or less the
// text stays at 00:00 and the dialog remains open.
void GiftTab::OnUpdate() {
    const std::int64_t left = Services::Mall->GetRealTime(static_cast<MallGiftType>(index));
    giftTime->SetText(left > 0 ? SUtility::Kit_NumToTime(static_cast<float>(left)) : "00:00");
}

void BuyLimitedGiftDialog::Describe(Type<BuyLimitedGiftDialog>& type) {
    type.Field("tabs", &BuyLimitedGiftDialog::tabs);
    type.Handler("OnUIShowArgs", &BuyLimitedGiftDialog::OnUIShowArgs);
    type.Handler("OnClickBuy", &BuyLimitedGiftDialog::OnClickBuy);
    type.Handler("OnClickClose", &BuyLimitedGiftDialog::OnClickClose);
}

void BuyLimitedGiftDialog::Show(const Product& product) {
    // Without in-app purchases, or with a product that is not on sale, the call ends silently and
    // no dialog opens.
    if (!Client::Ins->Config.SupportIAP || !Services::Mall->CheckOnSale(product)) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/BuyLimitedGiftDialog"}, product);
}

void BuyLimitedGiftDialog::OnUIShowArgs(const Product& product) {
    // The panels read the gift from here, and so do both click handlers, so it must be filled
    // first.
    data.emplace(product);
    for (const Ref<GiftTab>& tab : tabs) tab->SetInfo(*data);
}

void BuyLimitedGiftDialog::OnClickBuy() {
    // An earlier payment for it may have come through while the dialog was open.
    if (Services::Mall->JudgeLimitedGiftState(data.value().MallGiftType)) return CloseOwnGroup();
    // The offer can run out while the dialog is open, since the countdown does not close it.
    if (!Services::Mall->CheckOfferRunning(data->Product)) return CloseOwnGroup();
    // The goods and the group are captured by value, so the callback does not read the dialog's
    // fields when the payment completes. The group closes first, then the reward dialog opens.
    Services::Mall->BuyProduct(data->Product, [items = data->GiftItems, group = OwnGroup()] {
        group.BackThis();
        GetItemDialog::Show(items);
    });
}

void BuyLimitedGiftDialog::OnClickClose() {
    CloseOwnGroup();
    const MallGiftType kind = data.value().MallGiftType;
    // Closing leads back to the mall's gift page, except for these two kinds, which just close.
    if (kind != MallGiftType::FirstHeart && kind != MallGiftType::FindDream) MallDialog::Show(MallDialog::GiftPage);
}

}  // namespace economy
