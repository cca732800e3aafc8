/*
 * Keeps the login event's progress in encrypted preferences. SignIn makes no check of its own, so
 * CheckSign must hold before it is called.
 */
#include "activities/sign_in/activity_service.h"

#include "client/core/defines.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"

namespace activities {

using namespace framework;

void ActivityService::Load() {
    signedCount = EncryptedPrefs::GetInt(client::Defines::ActivitySignedCount);
    if (ActivityFinished()) return;
    for (const JToken& row : Utils::GetLocalJson("ActivityData")) ActivityDatas.emplace_back(row);
    lastSignTime = EncryptedPrefs::GetLong(client::Defines::LastActivitySignTime);
}

bool ActivityService::CheckSign() const {
    // A sign-in made today is stamped at or after the day's start, so it fails this test until
    // tomorrow. Missed days cost nothing, as the count is never reset.
    return !ActivityFinished() && lastSignTime < TimeUtil::TodayStamp();
}

void ActivityService::SignIn() {
    lastSignTime = TimeUtil::Timestamp();
    ++signedCount;
    SaveStatus();
}

void ActivityService::SaveStatus() const {
    EncryptedPrefs::SetLong(client::Defines::LastActivitySignTime, lastSignTime);
    EncryptedPrefs::SetInt(client::Defines::ActivitySignedCount, signedCount);
}

}  // namespace activities
