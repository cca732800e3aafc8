#include "activities/sign_in/activity_service.h"

#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"

namespace activities {

using namespace framework;

void ActivityService::Load() {
    signedCount = EncryptedPrefs::GetInt("ActivitySignedCount");
    if (ActivityFinished()) return;
    for (const JToken& row : Utils::GetLocalJson("ActivityData")) ActivityDatas.emplace_back(row);
    lastSignTime = EncryptedPrefs::GetLong("LastActivitySignTime");
}

bool ActivityService::CheckSign() const {
    return !ActivityFinished() && lastSignTime < TimeUtil::TodayStamp();
}

void ActivityService::SignIn() {
    lastSignTime = TimeUtil::Timestamp();
    ++signedCount;
    SaveStatus();
}

void ActivityService::SaveStatus() const {
    EncryptedPrefs::SetLong("LastActivitySignTime", lastSignTime);
    EncryptedPrefs::SetInt("ActivitySignedCount", signedCount);
}

}  // namespace activities
