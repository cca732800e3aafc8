/*
 * Switches the button between its two looks on each RemoveAdsTimeChanged event from AdService. It
 * starts with the default look, which stays until the first event of a running period arrives.
 */
#include "client/ads/remove_ads_btn.h"

#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"

namespace client {

using namespace framework;

void RemoveAdsBtn::Describe(Type<RemoveAdsBtn>& type) {
    type.Field("normalCat", &RemoveAdsBtn::normalCat);
    type.Field("laughCat", &RemoveAdsBtn::laughCat);
    type.Field("desLabel", &RemoveAdsBtn::desLabel);
}

void RemoveAdsBtn::OnCreate() {
    Services::Ad->RemoveAdsTimeChanged.Add(this, &RemoveAdsBtn::RefreshUI);
    SetDefaultUI();
}

void RemoveAdsBtn::RefreshUI(std::int64_t secondsLeft) {
    // Zero still counts as running, in step with AdService::CheckPeriod, which ends the period
    // only at a negative value. SetDefaultUI passes -1 to get the same look as an ended period.
    const bool isRunning = secondsLeft >= 0;
    normalCat->SetActive(!isRunning);
    laughCat->SetActive(isRunning);
    desLabel->SetText(isRunning ? TimeUtil::FormatTime(secondsLeft) : LocalizedUtil::T("REMOVEADSBTN_SETDEFAULTUI"));
}

}  // namespace client
