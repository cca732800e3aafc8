/*
 * Shows the season pass's ladder, the key count and the time to the reset, together with the daily
 * tasks still to be claimed. OnUIShow fills it all once; afterwards a change of keys rewrites the
 * label, a reset reloads the ladder, and TaskItem calls RefreshTask after a claim. The countdown
 * runs apart from this, in a routine begun by OnEnable.
 */
#include "activities/tasks/event_record_dialog.h"

#include "activities/tasks/task_service.h"
#include "client/core/client.h"
#include "client/core/services.h"
#include "client/events/event_manager.h"
#include "economy/pass/passport_service.h"
#include "economy/pass/vip_record_tip.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/time_util.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/widgets/simple_scroller.h"
#include "story/guide/guides.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

constexpr float ScrollSeconds = 0.5f;

}  // namespace

void EventRecordDialog::Describe(Type<EventRecordDialog>& type) {
    type.Field("passportScroller", &EventRecordDialog::passportScroller);
    type.Field("keysLabel", &EventRecordDialog::keysLabel);
    type.Field("resetTimeLabel", &EventRecordDialog::resetTimeLabel);
    type.Field("dailyTaskScroller", &EventRecordDialog::dailyTaskScroller);
    type.Field("dailyTaskCompleteObj", &EventRecordDialog::dailyTaskCompleteObj);
    type.Field("premiumOffer", &EventRecordDialog::premiumOffer);
    type.Handler("OnPremiumClick", &EventRecordDialog::OnPremiumClick);
}

void EventRecordDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/TopPanel", "UI/EventRecordDialog"});
}

void EventRecordDialog::OnEnable() {
    // Begun here and not in OnUIShow, so that the countdown also starts again when the object has
    // been switched off and on.
    Start(TimeRunning());
}

void EventRecordDialog::OnUIShow(UIArgs args) {
    SingleUiBehaviour::OnUIShow(args);
    // The event registered below reports later changes only, so the label needs this first call.
    OnPassportKeysChanged();
    RefreshPremium();
    passportScroller->SetDatas(Services::Passport->PassportDatas);
    // Scrolling needs the ladder's data, so it follows SetDatas.
    passportScroller->SmoothScrollTo(Services::Passport->CurItemIndex(), ScrollSeconds);
    EventManager::PassportKeysChanged.Register(this, &EventRecordDialog::OnPassportKeysChanged);
    Services::Passport->OnTimeReset.Add(this, &EventRecordDialog::OnTimeReset);

    // Must come before RefreshTask, or a list that is due for renewal would be shown in its old
    // state.
    Services::Task->CheckToRefreshTask();
    RefreshTask();
    story::Guides::CheckGuide(story::GuideType::TaskGuide, 2);
}

// The premium pass may have been bought in the meantime.
void EventRecordDialog::OnUIResume(bool) {
    RefreshPremium();
    passportScroller->Refresh();
}

void EventRecordDialog::RefreshPremium() {
    // The offer needs both a configuration that supports purchases and a pass that is not premium
    // yet, which PassportVIP marks with 0.
    premiumOffer->SetActive(Client::Ins->Config.SupportIAP && Services::Passport->PassportVIP == 0);
}

void EventRecordDialog::OnPremiumClick() {
    economy::VipRecordTip::Show();
}

void EventRecordDialog::RefreshTask() {
    const std::vector<TaskInfo> tasks = Services::Task->TaskInfoNoReceiveList();
    dailyTaskScroller->SetDatas(tasks);
    // An empty list means that no task is left to claim, so the completion object appears instead.
    dailyTaskCompleteObj->SetActive(tasks.empty());
}

void EventRecordDialog::OnPassportKeysChanged() {
    keysLabel->SetText(std::to_string(Services::Passport->KeysCount));
}

// Keys, premium state and ladder belong to the season and are read anew. The daily tasks are
// renewed through TaskService, so their list is left alone.
void EventRecordDialog::OnTimeReset() {
    OnPassportKeysChanged();
    RefreshPremium();
    passportScroller->SetDatas(Services::Passport->PassportDatas);
    CommonTip::Show(LocalizedUtil::T("UI_EVENTRECORDDIALOG_ONTIMERESET"));
}

Routine EventRecordDialog::TimeRunning() {
    while (true) {
        // Worked out from the clock on every pass instead of counted down, so late ticks do not
        // add up, and a new reset time shows within about a second.
        const std::int64_t left = Services::Passport->PassportResetTime - TimeUtil::Timestamp();
        resetTimeLabel->SetText(LocalizedUtil::T("UI_EVENTRECORDDIALOG_TIMERUNNING") + TimeUtil::FormatTime(left));
        co_await Seconds(1);
    }
}

}  // namespace activities
