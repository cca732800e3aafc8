// Reminders that the system shows while the game is away. They are handed over at every pause and cleared on return.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "client/core/base_module.h"

namespace client {

struct NotificationTime {
    static constexpr int Unset = -1;

    // Today at that time, even when it has passed. An unset hour becomes the current one, and stays so.
    std::chrono::local_seconds ToDateTime();
    std::int64_t ToTimeMillis();

    int Hour = Unset, Minute = Unset, Second = Unset;
    // Unless it is 0, the time is this many seconds from now, whatever the other fields say.
    int AddSecond = 0;
};

struct NotificationInfo {
    std::string Title, Message;
    NotificationTime Time;
};

class NotificationModule : public BaseModule {
public:
    void Init(engine::Action done) override;

    void AddRepeat(std::shared_ptr<NotificationInfo> info);
    // Hands every daily reminder to the system.
    void Register();
    // A reminder for one time only.
    void Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time, false); }
    void Schedule(std::string_view title, std::string_view message, NotificationTime& time, bool isRepeatDay);
    void Clean();

private:
    std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;
};

}  // namespace client
