// The timed offers on the home screen: the newest one's bubble, and the dialogs that introduce them.
#include "activities/today/today_service.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/buy_limited_gift_dialog.h"
#include "economy/mall/limited_gift_item.h"
#include "engine/assets/template.h"
#include "story/home_screen/main_board.h"

namespace story {

using namespace framework;
using client::Services;
using economy::MallGiftType;
using economy::MallService;

namespace {

// At this level CheckFindDreamDialog shows its dialog even if it has been shown before. With
// IsFindDreamGuide true, level 12 passes and level 13 returns early.
constexpr int FindDreamLevel = 12;

// Filters a local list and keeps its order, so the last entry here is both the bubble that
// SpawnGift leaves standing and the offer that CheckFindDreamDialog picks.
economy::ProductList RunningOffers(MallGiftType kind) {
    economy::ProductList offers = Services::Mall->GetLimitedGiftProducts();
    std::erase_if(offers, [&](const economy::Product& offer) { return MallService::JudgeMallGiftType(offer) != kind; });
    return offers;
}

}  // namespace

void MainBoard::SpawnGift(MallGiftType kind) {
    if (!client::Client::Ins->Config.SupportIAP) return;
    for (const economy::Product& offer : RunningOffers(kind)) {
        // One bubble stands at a time: with three offers the first two are destroyed in turn and
        // the third stays. With no offers the loop does not run, and a bubble from an earlier call
        // remains.
        if (giftBubble) giftBubble->Destroy();
        economy::LimitedGiftItem* bubble = Clone(giftComplete, giftParent);
        bubble->SetInfo(kind, offer);
        giftBubble = bubble->GetObject();
        giftBubble->SetActive(true);
    }
}

// When todayGift holds both kinds, the later one replaces the earlier one's bubble, provided that
// it has an offer running.
void MainBoard::SetLimitedGift() {
    for (const MallGiftType kind : Services::Today->todayGift) {
        if (kind == MallGiftType::FirstHeart || kind == MallGiftType::FindDream) SpawnGift(kind);
    }
}

void MainBoard::GetBox() {
    MallService& mall = *Services::Mall;
    // The third element is a reference, so assigning wasShown below writes to the flag in the mall
    // service and not to a copy.
    const std::tuple<int, MallGiftType, Stored<bool>&> firstDays[] = {
        {2, MallGiftType::FirstHeart, mall.IsFindHeardGuide},
        {3, MallGiftType::WarmHeart, mall.IsFindWarmGuide},
        {4, MallGiftType::Help, mall.FindGratitudeGuide},
    };
    for (const auto& [day, kind, wasShown] : firstDays) {
        // The day must match exactly. On day 3, with nothing consumed and IsFindWarmGuide false,
        // only WarmHeart gets through; on day 5 no row does.
        if (day != Services::Today->DayCount || wasShown || mall.Consume > 0) continue;
        for (const economy::Product& offer : RunningOffers(kind)) {
            economy::BuyLimitedGiftDialog::Show(offer);
            MallService::OnSpawnMainBoardGift.Trigger(kind);
            // Set only when an offer was found, so a day without one leaves the flag false and a
            // later call that day can try again.
            wasShown = true;
        }
    }
}

void MainBoard::CheckFindDreamDialog() {
    if (std::ranges::count(Services::Today->todayGift, MallGiftType::FindDream) == 0) return;
    // The flag alone does not stop the dialog; the level must also differ from FindDreamLevel.
    if (Services::Mall->IsFindDreamGuide && Services::Common->Level != FindDreamLevel) return;
    if (const economy::ProductList offers = RunningOffers(MallGiftType::FindDream); !offers.empty()) {
        economy::BuyLimitedGiftDialog::Show(offers.back());
        Services::Mall->IsFindDreamGuide = true;
    }
}

}  // namespace story
