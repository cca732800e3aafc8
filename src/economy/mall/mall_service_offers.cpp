/*
 * Tracks the timed offers by two stored values for each: when it started and whether it was
 * bought. The time left is worked out on demand from the start, the length in the catalogue and
 * the clock, so an offer ends without any timer. Everything that reads an offer's time goes
 * through GiftProducts, so nothing runs until the catalogue has loaded.
 */
#include "economy/mall/mall_service.h"
#include "engine/core/log.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace economy {

using namespace framework;

namespace {

// A kind is used directly as an index into offers, so it has to pass this test first: Warm, for
// one, is 100 and the array holds four.
bool IsTimed(MallGiftType kind) {
    return kind >= MallGiftType::FirstHeart && kind <= MallGiftType::FindDream;
}

std::size_t IndexOf(MallGiftType kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

void MallService::StartOffer(MallGiftType kind) {
    offers[IndexOf(kind)].startTime = SUtility::Stamp_NowDateTime();
}

Product MallService::GetGiftByType(MallGiftType kind) const {
    // The search goes from the back, so of two gifts of one kind the later in the catalogue wins.
    const auto last = std::ranges::find(GiftProducts.rbegin(), GiftProducts.rend(), kind, JudgeMallGiftType);
    return last == GiftProducts.rend() ? nullptr : *last;
}

std::int64_t MallService::GetRealTime(MallGiftType kind) const {
    const Product gift = IsTimed(kind) ? GetGiftByType(kind) : nullptr;
    if (!gift) return 0;
    // A start of 1000 and a length of 3600 leave 600 at 4000, but -400 at 5000. The result is not
    // cut off at 0, so callers compare it with 1 or 0 and do not test for equality.
    return offers[IndexOf(kind)].startTime + gift->PayOrder.Info["Time"].AsLong() - SUtility::Stamp_NowDateTime();
}

ProductList MallService::GetLimitedGiftProducts() const {
    ProductList running;
    for (const Product& gift : GiftProducts) {
        const MallGiftType kind = JudgeMallGiftType(gift);
        // The time is tested first: an untimed kind has 0 left and is skipped before
        // JudgeLimitedGiftState would log an error for it.
        if (GetRealTime(kind) < 1 || JudgeLimitedGiftState(kind)) continue;
        // The start is copied to the product because the sort below reads it there. Offers with
        // equal starts keep the catalogue's order.
        gift->StartShowTime = offers[IndexOf(kind)].startTime;
        running.push_back(gift);
    }
    std::ranges::stable_sort(running, std::greater(), &client::IAPProduct::StartShowTime);
    return running;
}

void MallService::SetMallGiftBuyState(MallGiftType kind) {
    if (IsTimed(kind)) offers[IndexOf(kind)].isBought = true;
}

bool MallService::JudgeLimitedGiftState(MallGiftType kind) const {
    if (IsTimed(kind)) return offers[IndexOf(kind)].isBought;
    Log::Error("没有对应的限时类型");
    return false;
}

bool MallService::CheckOfferRunning(const Product& gift) const {
    if (JudgeGiftPruductType(gift) != GiftType::LimitedTime || GetRealTime(JudgeMallGiftType(gift)) > 0) return true;
    CommonTip::Show(LocalizedUtil::T("MALL_OFFER_ENDED"));
    return false;
}

}  // namespace economy
