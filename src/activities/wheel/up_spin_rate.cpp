/*
 * Shows the present and the raised rate side by side and sells the raise for diamonds.
 * OnUIShowArgs packs the new rate and the caller's two callbacks into one action, and OnBtnClick
 * runs it once the payment has succeeded. The dialog stores no rate itself; that is the work of
 * the callback.
 */
#include "activities/wheel/up_spin_rate.h"

#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/number_text.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace activities {

using namespace client;
using namespace economy;
using namespace framework;

void UpSpinRate::Describe(Type<UpSpinRate>& type) {
    type.Field("leftValue", &UpSpinRate::leftValue);
    type.Field("rightVal", &UpSpinRate::rightVal);
    type.Field("costText", &UpSpinRate::costText);
    type.Handler("OnUIShowArgs", &UpSpinRate::OnUIShowArgs);
    type.Handler("OnBtnClick", &UpSpinRate::OnBtnClick);
}

void UpSpinRate::Show(float curRate, Action setText, RateSetter setRate) {
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/UpSpinRate"}, curRate, std::move(setText),
                            std::move(setRate));
}

void UpSpinRate::OnUIShowArgs(float curRate, const Action& setText, const RateSetter& setRate) {
    const float newRate = curRate + MiscConfig::AddSpinRate;
    leftValue->SetText(NumberText(curRate, InvariantCulture));
    rightVal->SetText(NumberText(newRate, InvariantCulture));
    costText->SetText(fmt::format("x{}", MiscConfig::UpSpinRateCost));
    // Captures copies, since the parameters are references and the click comes after this call has
    // returned. The rate is set first because the text is drawn from it.
    raise = [=] {
        setRate(newRate);
        setText();
    };
}

void UpSpinRate::OnBtnClick() {
    Services::Common->ConsumeItem(ItemType::Diamond, MiscConfig::UpSpinRateCost, [this](bool paid) {
        // An unpaid raise changes nothing and leaves the offer open.
        if (!paid) return;
        raise();
        CloseOwnGroup();
        CommonTip::Show(LocalizedUtil::T("UI_UPSPINRATE_ONBTNCLICK"));
        StatEvent::LuckySpin.Trigger({{"UpRateCount", 1}});
    });
}

}  // namespace activities
