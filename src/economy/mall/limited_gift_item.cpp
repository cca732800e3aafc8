/*
 * Shows a timed offer as a bubble with a countdown, and opens the offer's dialog on a click.
 * SetInfo stores the kind and product that OnUpdate and OnClick rely on; until then OnUpdate does
 * nothing.
 */
#include "economy/mall/limited_gift_item.h"

#include "client/core/services.h"
#include "economy/mall/buy_limited_gift_dialog.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/common/time_util.h"

namespace economy {

using namespace framework;
using client::Services;

void LimitedGiftItem::Describe(Type<LimitedGiftItem>& type) {
    type.Field("icon", &LimitedGiftItem::icon);
    type.Field("remainingTime", &LimitedGiftItem::remainingTime);
    type.Handler("OnClick", &LimitedGiftItem::OnClick);
}

void LimitedGiftItem::SetInfo(MallGiftType offerKind, const Product& offer) {
    // Once isStop is set, the bubble takes no new offer and its countdown stands still.
    if (!offer || isStop) return;
    kind = offerKind;
    product = offer;
    GetObject()->SetActive(true);
    icon->sprite = GiftSprite(offer->PayOrder.Info["Icon"].AsString());
    // Draws the time at once, and destroys the bubble straight away if the offer is already over
    // or bought.
    OnUpdate();
}

void LimitedGiftItem::OnClick() {
    BuyLimitedGiftDialog::Show(product);
}

void LimitedGiftItem::OnUpdate() {
    if (!product || isStop) return;
    const std::int64_t left = Services::Mall->GetRealTime(kind);
    if (left <= 0 || Services::Mall->JudgeLimitedGiftState(kind)) return GetObject()->Destroy();
    remainingTime->SetText(SUtility::Kit_NumToTime(static_cast<float>(left)));
}

}  // namespace economy
