#include "activities/sign_in/sign_service.h"

#include "activities/sign_in/activity_dialog.h"
#include "activities/sign_in/activity_service.h"
#include "activities/sign_in/sign_dialog.h"
#include "client/core/defines.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/home_screen/main_board.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

constexpr float HomePollSeconds = 0.5f;

// The queue holds back only for dialogs, but the calendars belong to the home screen and not over a level.
bool IsHomeOnTop() {
    const UIGroup home = story::MainBoard::Group();
    return home.IsOpen() && ModMenu::Ins()->CurrentGroup() == home;
}

Routine QueueAgainAtHome(Action turn) {
    while (!IsHomeOnTop()) co_await RealSeconds(HomePollSeconds);
    Timer::WaitDialog(std::move(turn));
}

// A calendar's turn in the pop-up queue. It asks again whether it is due, since the day may have been signed while it
// stood in the queue.
struct CalendarTurn {
    std::function<bool()> isDue;
    bool* waiting;
    void (*show)();

    void operator()() const {
        if (!IsHomeOnTop()) {
            Timer::RunRoutine(QueueAgainAtHome(*this));
            return;
        }
        *waiting = false;
        if (isDue()) show();
    }
};

// A calendar that is already waiting is not queued twice, as the home screen may ask for it before the story does.
template <class Calendar>
void QueueIfDue(Calendar& calendar, bool& waiting, void (*show)(), float wait) {
    if (waiting || !calendar.CheckSign()) return;
    waiting = true;
    Timer::WaitDialog(Bind(&calendar, CalendarTurn{[&calendar] { return calendar.CheckSign(); }, &waiting, show}),
                      wait);
}

}  // namespace

void SignService::Load() {
    lastSignTime = EncryptedPrefs::GetLong(Defines::LastSignTime);
    signedCount = EncryptedPrefs::GetInt(Defines::SignedCount);
}

bool SignService::CheckSign() {
    const std::int64_t today = TimeUtil::TodayStamp();
    if (lastSignTime >= today) return false;

    // Not a day's worth of seconds earlier: where the clocks change, yesterday may have had 23 or 25 hours.
    const std::int64_t yesterday = TimeUtil::DayStamp(today - 1);
    if (lastSignTime < yesterday || signedCount >= StreakDays) signedCount = 0;
    return true;
}

void SignService::SignIn() {
    lastSignTime = TimeUtil::Timestamp();
    ++signedCount;
    SaveStatus();
}

void SignService::CheckSignDialog(float duration) {
    if (Services::Common->Level < economy::MiscConfig::Unlock_Activity) return;
    QueueIfDue(*this, signWaiting, SignDialog::Show, duration);
    QueueIfDue(*Services::Activity, eventWaiting, ActivityDialog::Show, duration);
}

void SignService::SaveStatus() const {
    EncryptedPrefs::SetLong(Defines::LastSignTime, lastSignTime);
    EncryptedPrefs::SetInt(Defines::SignedCount, signedCount);
}

}  // namespace activities
