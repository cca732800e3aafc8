// The bubble of the newest timed offer on the home screen.
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/mall/limited_gift_item.h"
#include "economy/mall/mall_service.h"
#include "engine/assets/template.h"
#include "story/home_screen/main_board.h"

namespace story {

using namespace framework;
using client::Services;
using economy::MallGiftType;
using economy::MallService;

namespace {

economy::ProductList RunningOffers(MallGiftType kind) {
    economy::ProductList offers = Services::Mall->GetLimitedGiftProducts();
    std::erase_if(offers, [&](const economy::Product& offer) { return MallService::JudgeMallGiftType(offer) != kind; });
    return offers;
}

}  // namespace

void MainBoard::SpawnGift(MallGiftType kind) {
    if (!client::Client::Ins->Config.SupportIAP) return;
    for (const economy::Product& offer : RunningOffers(kind)) {
        if (giftBubble) giftBubble->Destroy();
        economy::LimitedGiftItem* bubble = Clone(giftComplete, giftParent);
        bubble->SetInfo(kind, offer);
        giftBubble = bubble->GetObject();
        giftBubble->SetActive(true);
    }
}

}  // namespace story
