/*
 * Sells a booster or other item for its shop price, or gives one for watching a video. Show passes
 * the item and the mode to the overlay, and OnUIShowArgs receives them and fills the labels. The
 * buttons then rely on the stored item and shop entry. Closing a normal offer may bring the same
 * item back as a video offer.
 */
#include "match3/dialogs/buy_prop_dialog.h"

#include "client/ads/ad_service.h"
#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/shop/shop_dialog.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/utils.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace match3 {

using namespace client;
using namespace framework;

namespace {

// Paid and video rewards both come through here, so the stock and the tip agree.
void Grant(const economy::Item& goods) {
    Services::Common->ChangeItemAmount(goods);
    CommonTip::Show(economy::Item::GetTip(goods));
}

void Buy(const economy::Item& goods, const economy::Item& price) {
    // The goods are handed over only on a successful payment. Otherwise the player is told which
    // currency is short and the shop opens.
    const auto deliver = [&](bool paid) {
        if (paid) return Grant(goods);
        CommonTip::Show(economy::Item::NotEnoughTip(price.Type));
        economy::ShopDialog::Show();
    };
    Services::Common->ConsumeItem(price, deliver, false);
}

void PlaceIcon(economy::ItemType type, Object* parent) {
    Utils::GetItemObj(static_cast<int>(type))->Instantiate(parent);
}

}  // namespace

void BuyPropDialog::Describe(Type<BuyPropDialog>& type) {
    type.Field("iconParent", &BuyPropDialog::iconParent);
    type.Field("nameLabel", &BuyPropDialog::nameLabel);
    type.Field("descLabel", &BuyPropDialog::descLabel);
    type.Field("oneLabel", &BuyPropDialog::oneLabel);
    type.Field("threeLabel", &BuyPropDialog::threeLabel);
    type.Field("packLabel", &BuyPropDialog::packLabel);
    type.Field("costIcons", &BuyPropDialog::costIcons);
    type.Field("btnObj", &BuyPropDialog::btnObj);
    type.Field("byAdBtn", &BuyPropDialog::byAdBtn);
    type.Handler("OnUIShowArgs", &BuyPropDialog::OnUIShowArgs);
    type.Handler("OnBtnBuyOneClick", &BuyPropDialog::OnBtnBuyOneClick);
    type.Handler("OnBtnBuyThreeClick", &BuyPropDialog::OnBtnBuyThreeClick);
    type.Handler("OnAdClick", &BuyPropDialog::OnAdClick);
    type.Handler("OnCloseClick", &BuyPropDialog::OnCloseClick);
}

void BuyPropDialog::Show(economy::ItemType type, bool onlyByAd) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TopPanel", "UI/BuyPropDialog"}, type, onlyByAd);
}

// Uses another layout with the same arguments, so OnUIShowArgs must cope with labels that one of
// the layouts lacks.
void BuyPropDialog::ShowByTrain(economy::ItemType type) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TopPanel", "UI/BuyTrainItem"}, type, false);
}

float BuyPropDialog::PropByAd() {
    // The chance that closing a normal offer leads to a video offer. 0.3 applies when the
    // configuration has no value.
    return Client::Ins->Config["PropByAd"].OptFloat(0.3f);
}

void BuyPropDialog::OnUIShowArgs(economy::ItemType type, bool videoOnly) {
    Log::Info("{}  type===", static_cast<int>(type));
    itemType = type;
    onlyByAd = videoOnly;
    propData = Services::Common->GetPropData(type);
    // The buy handlers use propData unchecked, so an item without a shop entry closes the dialog
    // before anything is filled in.
    if (!propData) {
        Log::Error("The shop does not sell item {}", static_cast<int>(type));
        return CloseOwnGroup();
    }

    PlaceIcon(type, iconParent);
    nameLabel->SetText(propData->BuyItem.Name());
    descLabel->SetText(propData->BuyItem.Desc());
    // A video offer swaps the buttons and returns early; the price labels and currency icons are
    // not filled in.
    if (onlyByAd) {
        btnObj->SetActive(false);
        byAdBtn->SetActive(true);
        return StatEvent::ItemByAd.Trigger({{"OpenCount", 1}});
    }
    oneLabel->SetText(std::to_string(propData->UnitPrice().Amount));
    if (threeLabel) threeLabel->SetText(std::to_string(propData->GetFullPrice().Amount));
    if (packLabel) packLabel->SetText(fmt::format("x{}", propData->BuyItem.Amount));
    for (Object* holder : costIcons) PlaceIcon(propData->UnitPrice().Type, holder);
}

void BuyPropDialog::OnBtnBuyOneClick() {
    Buy({itemType, 1}, propData->UnitPrice());
}

void BuyPropDialog::OnBtnBuyThreeClick() {
    // Despite the handler's name, the amount comes from the shop entry. OnBtnBuyOneClick takes a
    // single item at the unit price instead.
    Buy(propData->BuyItem, propData->GetFullPrice());
}

void BuyPropDialog::OnAdClick(bool back) {
    // The item is owed even if the dialog has gone by the end of the video.
    Services::Ad->ShowVideo([type = itemType, videoOnly = onlyByAd, group = OwnGroup(), back] {
        // Works from captured copies and not from the dialog's members, since the dialog may be
        // gone by now.
        Grant({type, 1});
        if (back) group.BackThis();
        if (videoOnly) StatEvent::ItemByAd.Trigger({{"AdCount", 1}});
    });
}

void BuyPropDialog::OnCloseClick() {
    CloseOwnGroup();
    // onlyByAd keeps a closed video offer from bringing up another. Show uses the item type after
    // the group is closed, and opens a new group for it.
    if (!onlyByAd && Utils::GetRandom(PropByAd())) Show(itemType, true);
}

}  // namespace match3
