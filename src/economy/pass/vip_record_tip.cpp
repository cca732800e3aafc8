/*
 * Offers the premium pass where purchases are supported and the pass is on sale, shows its local
 * price, and closes its pages from the purchase's callback.
 */
#include "economy/pass/vip_record_tip.h"

#include "client/core/client.h"
#include "client/core/services.h"
#include "economy/mall/mall_service.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace client;
using namespace framework;

void VipRecordTip::Describe(Type<VipRecordTip>& type) {
    type.Field("price", &VipRecordTip::price);
    type.Handler("OnBtnSureClick", &VipRecordTip::OnBtnSureClick);
}

void VipRecordTip::Show() {
    // The config flag is tested first, so the mall is not asked about the product where purchases
    // are unsupported.
    if (!Client::Ins->Config.SupportIAP || !Services::Mall->CheckOnSale(Services::Mall->GetPassportProduct())) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/VIPRecordTip"});
}

void VipRecordTip::OnUIShow(UIArgs) {
    price->SetText(Services::Mall->GetPassportProduct()->LocalPrice());
}

void VipRecordTip::OnBtnSureClick() {
    // The callback holds its own copy of the group and not this object, so closing the pages does
    // not depend on the component.
    Services::Mall->BuyProduct(Services::Mall->GetPassportProduct(), [group = OwnGroup()] {
        CommonTip::Show(LocalizedUtil::T("VIPRECORDTIP_ONBTNSURECLICK"));
        group.BackThis();
    });
}

}  // namespace economy
