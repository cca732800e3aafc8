/*
 * Shows the membership offer or the member's page, whichever IsVip calls for. The tab keeps no
 * state of its own: opening it and both buttons end in Refresh, which reads the services again.
 */
#include "economy/mall/vip_dialog.h"

#include "activities/today/today_service.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/mall_gift_data.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace client;
using namespace framework;

void VipDialog::Show() {
    if (!Client::Ins->Config.SupportIAP) return;
    // A member's daily gift does not depend on the store.
    if (!Services::Common->IsVip && !Services::Mall->CheckOnSale(Services::Mall->GetVipProduct())) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/VipDialog"});
}

void VipTab::Describe(Type<VipTab>& type) {
    type.Field("offerPanel", &VipTab::offerPanel);
    type.Field("memberPanel", &VipTab::memberPanel);
    type.Field("price", &VipTab::price);
    type.Field("rewardBtn", &VipTab::rewardBtn);
    type.Handler("OnClickBuy", &VipTab::OnClickBuy);
    type.Handler("OnClickReward", &VipTab::OnClickReward);
}

void VipTab::Refresh() {
    const bool isMember = Services::Common->IsVip;
    offerPanel->SetActive(!isMember);
    memberPanel->SetActive(isMember);
    const Product vip = Services::Mall->GetVipProduct();
    // The product can be null here, since a member may open the dialog while the catalogue lacks
    // it.
    price->SetText(vip ? vip->LocalPrice() : "-");
    rewardBtn->sprite = GiftSprite(Services::Today->IsReceiveTodayVipReward ? "Grey" : "Green");
}

void VipTab::OnClickBuy() {
    // A null product needs no check, because BuyProduct tells the player and stops. The membership
    // is granted there too, so the callback only has to redraw the page.
    Services::Mall->BuyProduct(Services::Mall->GetVipProduct(), Bind(this, [this] { Refresh(); }));
}

void VipTab::OnClickReward() {
    // The membership may have run out while the page was open.
    if (Services::Common->IsVip) Services::Common->GetVipEveryDayReward();
    // Runs even when no gift was given, so that a membership that has run out switches the page
    // back to the offer.
    Refresh();
}

}  // namespace economy
