/*
 * Shows the present points and the price of a full bar, then acts on the player's answer. Both
 * figures are read at each showing. A purchase that succeeds is confirmed with a message and
 * closes the pop-up, while cancelling leads back to the energy dialog.
 */
#include "economy/energy/strength_tip.h"

#include "client/core/services.h"
#include "economy/energy/energy_purchase.h"
#include "economy/energy/strength_dialog.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace framework;
using client::Services;

void StrengthTip::Describe(Type<StrengthTip>& type) {
    type.Field("tip", &StrengthTip::tip);
    type.Field("costText", &StrengthTip::costText);
    type.Handler("OnBtnSureClick", &StrengthTip::OnBtnSureClick);
    type.Handler("OnBtnCancelClick", &StrengthTip::OnBtnCancelClick);
}

void StrengthTip::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/StrengthTip"});
}

void StrengthTip::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    tip->SetText(LocalizedUtil::T("STRENGTHTIP_ONUISHOW", Services::Strength->Strength()));
    costText->SetText(std::to_string(MiscConfig::FullStrengthCost));
}

void StrengthTip::OnBtnSureClick() {
    // Asks for the whole maximum, not for the missing points, and the price is the same however
    // many are left. If the purchase does not go through, the pop-up stays open.
    if (!BuyEnergy(Services::Strength->MaxStrength(), MiscConfig::FullStrengthCost)) return;
    CommonTip::Show(LocalizedUtil::T("UI_STRENGTHDIALOG_ONVIDEOCLICK"));
    CloseOwnGroup();
}

void StrengthTip::OnBtnCancelClick() {
    // The pop-up's own group goes first, and the energy dialog is opened afterwards.
    CloseOwnGroup();
    StrengthDialog::Show();
}

}  // namespace economy
