/*
 * Carries out the purchase of a decoration, paid with coins or with a video. BuyDecorate picks the
 * way, and both ways meet in CompletePurchase, the one place here that sets `owned`. The caller's
 * callback travels through each step and runs last.
 */
#include "home/decorations/base_decorate.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "economy/inventory/common_service.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/dialogs/common_tip.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"

namespace home {

using economy::ItemType;

int BaseDecorate::Cost() const {
    // The buff is a factor on the price, and the fraction is dropped: 0.75 on a base cost of 50
    // gives 37.5, so 37 coins.
    return Truncate(Services::Cat->GetCatBuffValue(CatBuff::DecorateDiscount) * static_cast<float>(BaseCost));
}

void BaseDecorate::BuyDecorate(Action onBought) {
    if (ByAd()) {
        // A decoration for a video skips both the coin check and the confirmation.
        BuyWithVideo(onBought);
    } else if (Services::Common->GetItemAmount(ItemType::Coin) < Cost()) {
        CommonTip::Show(economy::Item::NotEnoughTip(ItemType::Coin));
    } else {
        // Worded as the shop words its own, and with a title: no dialog of the shop's lies behind it.
        const std::string price = economy::Item(ItemType::Coin, Cost()).CostText();
        CommonDialog::Show(LocalizedUtil::T("SURE_COST_BUY_TITLE"), LocalizedUtil::T("SURE_COST_BUY", price),
                           LocalizedUtil::T("COMMON_DIALOG_OK"), LocalizedUtil::T("COMMON_DIALOG_CANCEL"),
                           Bind(this, [this, onBought] { BuyWithCoins(onBought); }));
    }
}

void BaseDecorate::BuyWithVideo(const Action& onBought) {
    Services::Ad->ShowVideo(Bind(this, [this, onBought] {
        CompletePurchase(onBought);
        client::StatEvent::DecorateItem.Trigger({{"ByAd", std::to_string(DecorateId())}});
    }));
}

void BaseDecorate::BuyWithCoins(const Action& onBought) {
    Services::Common->ConsumeItem(ItemType::Coin, Cost(), [&](bool paid) {
        if (paid) CompletePurchase(onBought);
    });
}

// Ownership is set before the save request, the event and the callback, so that whoever they reach
// already sees the decoration as owned.
void BaseDecorate::CompletePurchase(const Action& onBought) {
    owned = true;
    Services::RequestSave();
    HouseService::OnFixedDecorateBuy.Trigger(&Services::House->CurrentHouse());
    onBought();
}

}  // namespace home
