// The device's clock in whole seconds, and the texts of countdowns. There are two clocks: compare a stored time only
// with the one that wrote it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

class TimeUtil {
public:
    static constexpr std::int64_t OneM = 60;
    static constexpr std::int64_t OneH = 3600;
    static constexpr std::int64_t OneDay = 86400;

    // Unix time.
    static std::int64_t Timestamp();
    // The device's clock read in its time zone.
    static std::chrono::local_seconds LocalNow();
    // The Unix time at which the local day began.
    static std::int64_t TodayStamp();
    // The same for the day in which that time falls.
    static std::int64_t DayStamp(std::int64_t timestamp);
    // "0s", "07s", "01:00", "25:01:01"; or by a pattern of HH, mm, ss and 'quoted text'.
    static std::string FormatTime(std::int64_t timestamp, std::string_view format = {});
};

// The clock of the VIP membership and the timed gifts. It counts local time, so it jumps when the zone's offset does.
class SUtility {
public:
    static constexpr std::int64_t ONE_DAY_SECONDS = 86400;

    static std::int64_t Stamp_TimeToStamp(std::chrono::local_seconds localTime);
    static std::int64_t Stamp_NowDateTime();
    // "", "05:09", "01:00:05".
    static std::string Kit_NumToTime(float time);
};

}  // namespace framework
