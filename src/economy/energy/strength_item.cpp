/*
 * Draws the player's energy and keeps the picture current while the widget is enabled. Three
 * events of the energy service drive it: a regeneration tick moves just the bar, a change of
 * points or maximum redraws the bar, the number and the optional controls, and added free time
 * swaps the backgrounds and restarts the countdown. The widget keeps no copy of the points or
 * times, so a redraw takes them from the service again.
 */
#include "economy/energy/strength_item.h"

#include "client/core/services.h"
#include "economy/energy/strength_dialog.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace economy {

using namespace framework;
using client::Services;

void StrengthItem::Describe(Type<StrengthItem>& type) {
    type.Field("progress", &StrengthItem::progress);
    type.Field("bg", &StrengthItem::bg);
    type.Field("freeBg", &StrengthItem::freeBg);
    type.Field("timeObj", &StrengthItem::timeObj);
    type.Field("timeText", &StrengthItem::timeText);
    type.Field("countText", &StrengthItem::countText);
    type.Field("addObj", &StrengthItem::addObj);
    type.Field("fullObj", &StrengthItem::fullObj);
    type.Handler("OnClick", &StrengthItem::OnClick);
}

void StrengthItem::OnEnable() {
    // Draws the present state at once, since changes made while the widget was disabled did not
    // reach it.
    OnFreeChange();
    Services::Strength->OnInRecover.Add(this, &StrengthItem::OnStrengthRecover);
    Services::Strength->OnChange.Add(this, &StrengthItem::Redraw);
    Services::Strength->OnFreeChange.Add(this, &StrengthItem::OnFreeChange);
}

void StrengthItem::OnDisable() {
    Services::Strength->OnInRecover.Remove(this);
    Services::Strength->OnChange.Remove(this);
    Services::Strength->OnFreeChange.Remove(this);
}

void StrengthItem::Redraw() {
    const StrengthService& energy = *Services::Strength;
    OnStrengthRecover(energy.Strength(), energy.PassTime());
    countText->SetText(std::to_string(energy.Strength()));
    if (addObj) addObj->SetActive(energy.HasRoom());
    if (fullObj) fullObj->SetActive(!energy.HasRoom());
}

void StrengthItem::OnStrengthRecover(int strength, std::int64_t passTime) {
    // The float division keeps the part of a point already waited for: 2 points and half an
    // interval give 2.5, which is half of a maximum of 5. With at least one second of free time
    // left, the bar shows full whatever the points.
    const float points = static_cast<float>(passTime) / MiscConfig::StrengthInterval + strength;
    progress->SetFillAmount(Services::Strength->SurplusFreeTime() >= 1 ? 1
                                                                       : points / Services::Strength->MaxStrength());
}

void StrengthItem::OnFreeChange() {
    const bool isFree = Services::Strength->InFree();
    bg->SetActive(!isFree);
    freeBg->SetActive(isFree);
    timeObj->SetActive(isFree);
    Redraw();
    // Stops the old countdown first, so that adding time to a running period does not leave two of
    // them writing the same text.
    countDown.Stop();
    if (isFree) countDown = Start(CountDown());
}

Routine StrengthItem::CountDown() {
    // A remainder of 0 still counts as free, so the loop ends once the remainder is negative. The
    // service is asked again on each pass, so an extended period is followed.
    while (Services::Strength->InFree()) {
        timeText->SetText(TimeUtil::FormatTime(Services::Strength->SurplusFreeTime()));
        co_await Seconds(1);
    }
    // The service raises its event when free time is added, not when it runs out, so the countdown
    // itself switches the widget back.
    OnFreeChange();
}

void StrengthItem::OnClick() {
    // Tested before the free period, so a full bar gives its own message even while energy is
    // free.
    if (Services::Strength->IsFull()) {
        CommonTip::Show(LocalizedUtil::T("UI_STRENGTHITEM_ONCLICK"));
    } else if (Services::Strength->InFree()) {
        CommonTip::Show(LocalizedUtil::T("UI_STRENGTHITEM_ONCLICK_1"));
    } else {
        StrengthDialog::Show();
    }
}

}  // namespace economy
