/*
 * Shows how much the player holds of itemType, listening to the common service only while enabled,
 * and sends a press on the plus to a page that suits the kind.
 */
#include "economy/rewards/item_amount.h"

#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/extra_free_diamond.h"
#include "economy/shop/shop_dialog.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "match3/dialogs/move_point_tip.h"

namespace economy {

using namespace engine;
using client::Services;

void ItemAmount::Describe(Type<ItemAmount>& type) {
    type.Field("itemType", &ItemAmount::itemType);
    type.Field("amountText", &ItemAmount::amountText);
    type.Handler("OnAddClick", &ItemAmount::OnAddClick);
}

void ItemAmount::OnEnable() {
    // Changes made while the counter was disabled did not reach it, so the text is refreshed
    // first.
    OnChange();
    Services::Common->AddItemChange(itemType, this, [this] { OnChange(); });
}

void ItemAmount::OnDisable() {
    // itemType must still be the one OnEnable registered with, or the listener stays behind under
    // the other kind.
    Services::Common->RemoveItemChange(itemType, this);
}

void ItemAmount::OnChange() {
    amountText->SetText(std::to_string(Services::Common->GetItemAmount(itemType)));
}

// Kinds other than move points, coins and diamonds do nothing. Without purchases, diamonds lead to
// the shop's coin tab.
void ItemAmount::OnAddClick() {
    if (itemType == ItemType::MovePoint) return match3::MovePointTip::Show();
    if (itemType == ItemType::Coin) return ShopDialog::Show(ShopDialog::CoinTab, true);
    if (itemType != ItemType::Diamond) return;
    if (client::Client::Ins->Config.SupportIAP) return ExtraFreeDiamond::Show();
    ShopDialog::Show(ShopDialog::CoinTab, false);
}

}  // namespace economy
