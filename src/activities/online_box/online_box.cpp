/*
 * Mirrors the state of OnlineBoxService's counter: light, label and animation are on exactly when
 * a draw can be received, and a tap then opens the lucky draw.
 */
#include "activities/online_box/online_box.h"

#include "activities/lucky_draw/lucky_draw_dialog.h"
#include "activities/online_box/online_box_service.h"
#include "client/core/services.h"
#include "engine/animation/animator.h"
#include "engine/assets/type.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace activities {

using namespace client;
using namespace framework;

void OnlineBox::Describe(Type<OnlineBox>& type) {
    type.Field("lightObj", &OnlineBox::lightObj);
    type.Field("label", &OnlineBox::label);
    type.Field("animator", &OnlineBox::animator);
    type.Handler("OnClick", &OnlineBox::OnClick);
}

void OnlineBox::OnCreate() {
    // Needed besides the event, because a full counter stops ticking and would not announce itself
    // to a new icon.
    Refresh();
    Services::OnlineBox->OnTimeChange.Add(this, &OnlineBox::Refresh);
}

void OnlineBox::Refresh() {
    const bool isFull = Services::OnlineBox->CanReceive();
    // Straightens the icon only when the state flips, so it starts from and comes to rest at angle
    // 0.
    if (isFull != animator->IsEnabled()) animator->GetObject()->SetLocalAngle(0);
    animator->SetEnabled(isFull);
    lightObj->SetActive(isFull);
    label->SetActive(isFull);
}

void OnlineBox::OnClick() {
    if (!Services::OnlineBox->CanReceive()) return CommonTip::Show(LocalizedUtil::T("UI_ONLINEBOX_ONCLICK"));
    LuckyDrawDialog::Show();
}

}  // namespace activities
