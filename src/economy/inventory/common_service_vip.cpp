/*
 * Runs the VIP membership from its start to its expiry, and pays its daily reward. The state is a
 * stored flag and a start time; the time left is worked out from these and from a length that the
 * mall supplies. Starting grants diamonds, free energy, a higher energy maximum and a period
 * without ads. Ending resets the energy maximum and takes back none of the other grants.
 */
#include "activities/today/today_service.h"
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/mall_service.h"
#include "economy/rewards/get_item_dialog.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace economy {

using namespace framework;
using client::Services;

namespace {

constexpr int WelcomeDiamonds = 100;
constexpr int DailyDiamonds = 50;
// Applies during the membership; DisableVip goes back to the maximum of the balance table.
constexpr int VipMaxStrength = 10;
constexpr std::int64_t FreeEnergySeconds = TimeUtil::OneH;
// A fixed 30 days, independent of the membership length that comes from the mall.
constexpr std::int64_t AdFreeSeconds = 30 * TimeUtil::OneDay;

}  // namespace

void CommonService::EnableVip() {
    IsVip = true;
    VipStartTime = SUtility::Stamp_NowDateTime();
    ChangeItemAmount(ItemType::Diamond, WelcomeDiamonds);
    Services::Strength->AddFreeTime(FreeEnergySeconds);
    // Raises the maximum without adding points: a bar of 5 out of 5 becomes 5 out of 10, and
    // regeneration starts to fill the rest.
    Services::Strength->SetStrengthLimited(VipMaxStrength);
    Services::Ad->EnableRemoveAds(AdFreeSeconds);
}

void CommonService::DisableVip() {
    IsVip = false;
    VipStartTime = 0;
    Services::Strength->ResetStrength();
}

std::optional<std::int64_t> CommonService::VIP_ONE_MONTH() const {
    return Services::Mall->GetVipDurationTime();
}

std::int64_t CommonService::GetVipRemainingTime() const {
    // A membership never ends for want of a length.
    const std::optional<std::int64_t> length = VIP_ONE_MONTH();
    return length ? VipStartTime + *length - SUtility::Stamp_NowDateTime() : 0;
}

void CommonService::CheckVipExpiry() {
    // Acts only below zero, so the 0 that stands for an unknown length does not end a membership.
    // With a start of 1,000 and a length of 500, the clock at 1,501 gives -1 and ends it.
    if (!IsVip || GetVipRemainingTime() >= 0) return;
    DisableVip();
    // Triggered after the flag is cleared, so listeners see the ended membership, and later checks
    // return early instead of repeating the event.
    MallService::OnUseDiamondRemoveAds.Trigger();
}

void CommonService::GetVipEveryDayReward() {
    if (Services::Today->IsReceiveTodayVipReward) {
        return CommonTip::Show(LocalizedUtil::T("UI_HARDLEVEL_GETVIPEVERYDAYREWARD"));
    }
    const Item bonus = Services::Today->RandomReward();
    GetItemDialog::Show({Item(ItemType::Diamond, DailyDiamonds), bonus});
    // The pop-up only adds to a count, and nothing spends a count of energy.
    if (bonus.Type == ItemType::Energy) Services::Strength->RecoverStrength(bonus.Amount);
    Services::Today->EnableVipReward();
}

}  // namespace economy
