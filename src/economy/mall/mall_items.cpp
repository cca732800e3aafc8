/*
 * Fills the cards of the mall's diamond and gift pages and handles their buy buttons. A diamond
 * card starts the payment itself and has the mall rebuild its cards afterwards. A gift card starts
 * no payment: it opens the dialog for its type of gift, which does the selling.
 */
#include "economy/mall/mall_items.h"

#include "client/core/services.h"
#include "client/platform/iap_module.h"
#include "economy/mall/buy_limited_gift_dialog.h"
#include "economy/mall/buy_normal_gift_dialog.h"
#include "economy/mall/mall_dialog.h"
#include "economy/rewards/get_item_dialog.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"

namespace economy {

using namespace client;
using namespace framework;

void MallDiamondItem::Describe(Type<MallDiamondItem>& type) {
    type.Field("textGet", &MallDiamondItem::textGet);
    type.Field("textCost", &MallDiamondItem::textCost);
    type.Field("textDesc", &MallDiamondItem::textDesc);
    type.Field("picture", &MallDiamondItem::picture);
    type.Field("pictures", &MallDiamondItem::pictures);
    type.Handler("OnClickBuy", &MallDiamondItem::OnClickBuy);
}

void MallDiamondItem::SetInfo(int position, const Product& pack) {
    // Both fields must be set before Description, which reads them.
    index = position;
    product = pack;
    textGet->SetText(std::to_string(pack->PayOrder.Info["ShowAmount"].AsInt()));
    textCost->SetText(pack->LocalPrice());
    textDesc->SetText(Description());
    // Packs beyond the last picture share it: with 4 pictures, position 6 uses picture 3.
    picture->sprite = pictures.at(std::min<std::size_t>(position, pictures.size() - 1));
}

// A pack not yet bought at this position advertises its ShowAmount. After that the text gives the
// ExtraAmount, except on the first pack, which has none.
std::string MallDiamondItem::Description() const {
    const JObject& info = product->PayOrder.Info;
    if (!Services::Mall->IsCharged(index)) {
        return LocalizedUtil::T("MALLDIAMONDITEM_SETDESC_1", info["ShowAmount"].AsInt());
    }
    return index == 0 ? "" : LocalizedUtil::T("MALLDIAMONDITEM_SETDESC", info["ExtraAmount"].AsInt());
}

void MallDiamondItem::OnClickBuy() {
    // RefreshDiamonds destroys this card, so the callback keeps its own copy of the product and
    // uses no member.
    Services::Mall->BuyProduct(product, [pack = product] {
        // Just the first entry of the goods is shown as the reward.
        GetItemDialog::Show(IAPModule::ItemsOf(JArray{pack->Goods[0]}));
        // The mall may have been closed during the payment. If it is open, the rebuild updates the
        // texts that depend on earlier purchases.
        if (const Ref<MallDialog> mall = MallDialog::Ins()) mall->RefreshDiamonds();
    });
}

void MallGiftItem::Describe(Type<MallGiftItem>& type) {
    type.Field("giftName", &MallGiftItem::giftName);
    type.Field("giftIcon", &MallGiftItem::giftIcon);
    type.Field("giftCost", &MallGiftItem::giftCost);
    type.Field("time", &MallGiftItem::time);
    type.Field("timeText", &MallGiftItem::timeText);
    type.Handler("OnClickBuy", &MallGiftItem::OnClickBuy);
}

void MallGiftItem::SetInfo(const MallGiftData& gift) {
    data = gift;
    giftName->SetText(gift.GetLocalName());
    giftIcon->sprite = GiftSprite(gift.IconName);
    giftCost->SetText(gift.Product->LocalPrice());
    OnUpdate();
}

void MallGiftItem::OnUpdate() {
    // Updates can come before SetInfo has supplied a gift.
    if (!data) return;
    const std::int64_t left = Services::Mall->GetRealTime(data->MallGiftType);
    // A gift with no time left, or none at all, hides its clock but keeps its card.
    time->SetActive(left > 0);
    if (left > 0) timeText->SetText(SUtility::Kit_NumToTime(static_cast<float>(left)));
}

void MallGiftItem::OnClickBuy() {
    // A copy, because refreshing or closing the mall can take this card and its data away.
    const Product gift = data.value().Product;
    const GiftType kind = MallService::JudgeGiftPruductType(gift);
    if (kind == GiftType::LimitedTime) {
        // Found through the card's parents, so it must be looked up while the card is still in the
        // mall.
        const Ref<MallDialog> mall = GetObject()->GetInParents<MallDialog>();
        // The page lists what ran when it was built; this offer has ended since.
        if (!Services::Mall->CheckOfferRunning(gift)) return mall->RefreshGifts();
        // The mall closes before the timed dialog opens; that dialog's close button brings the
        // gift page back for most kinds.
        mall->CloseOwnGroup();
        BuyLimitedGiftDialog::Show(gift);
    } else if (kind == GiftType::Normal) {
        // The mall stays open beneath this dialog. A gift of neither type does nothing on a click.
        BuyNormalGiftDialog::Show(gift);
    }
}

}  // namespace economy
