#include "activities/sign_in/sign_service.h"

#include "activities/sign_in/activity_service.h"
#include "client/core/defines.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/core/per_run.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/storage/encrypted_prefs.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

// Asks again when its turn comes, since the day may have been signed while it stood in the queue.
template <class Calendar>
void QueueIfDue(Calendar& calendar, const Action& show, float wait) {
    if (!calendar.CheckSign()) return;
    const auto showIfDue = [&calendar, show] {
        if (calendar.CheckSign()) show();
    };
    Timer::WaitDialog(Bind(&calendar, showIfDue), wait);
}

}  // namespace

CalendarDialogs& CalendarDialogs::Get() {
    return PerRun<CalendarDialogs>();
}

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
    const CalendarDialogs& dialogs = CalendarDialogs::Get();
    QueueIfDue(*this, dialogs.showSign, duration);
    QueueIfDue(*Services::Activity, dialogs.showEvent, duration);
}

void SignService::SaveStatus() const {
    EncryptedPrefs::SetLong(Defines::LastSignTime, lastSignTime);
    EncryptedPrefs::SetInt(Defines::SignedCount, signedCount);
}

}  // namespace activities
