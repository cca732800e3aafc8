/*
 * Works out when each reminder is due and hands it to the native layer as Unix milliseconds. Daily
 * reminders stay in a list that Clean does not touch, so Register can schedule them again after a
 * clearing.
 */
#include "client/notifications/notification_module.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/core/time.h"
#include "framework/common/time_util.h"

namespace client {

using namespace std::chrono;
using engine::WallClock;

local_seconds NotificationTime::ToDateTime() {
    const local_seconds now = framework::TimeUtil::LocalNow();
    if (AddSecond != 0) return now + seconds(AddSecond);

    const local_days today = floor<days>(now);
    // Whole hours since local midnight. At 14:35 with all three fields unset, the result is
    // 14:00:00.
    if (Hour == Unset) Hour = static_cast<int>(floor<hours>(now - today).count());
    if (Minute == Unset) Minute = 0;
    if (Second == Unset) Second = 0;
    return today + hours(Hour) + minutes(Minute) + seconds(Second);
}

std::int64_t NotificationTime::ToTimeMillis() {
    const std::int64_t local = ToDateTime().time_since_epoch().count();
    // Takes local seconds back to UTC: with an offset of 7200, 36000 becomes 28800, or 28,800,000
    // ms.
    return (local - WallClock::ZoneOffset(WallClock::UnixSeconds())) * 1000;
}

void NotificationModule::Init(engine::Action done) {
    Clean();
    done();
}

void NotificationModule::AddRepeat(std::shared_ptr<NotificationInfo> info) {
    // Compares pointers, so one object is listed once, while two objects with equal texts are both
    // kept.
    if (std::ranges::count(RepeatDayMessage, info) == 0) RepeatDayMessage.push_back(std::move(info));
}

void NotificationModule::Register() {
    for (const auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Schedule(std::string_view title, std::string_view message, NotificationTime& time,
                                  bool isRepeatDay) {
    Client::Ins->Native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void NotificationModule::Clean() {
    Client::Ins->Native->CleanNotification();
}

}  // namespace client
