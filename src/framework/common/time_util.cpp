#include "framework/common/time_util.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "framework/common/uses_engine.h"

namespace framework {
namespace {

std::int64_t ToLocal(std::int64_t unixTime) {
    return unixTime + WallClock::ZoneOffset(unixTime);
}

std::string DefaultFormat(std::int64_t seconds) {
    if (seconds < TimeUtil::OneM) return "ss's'";
    if (seconds < TimeUtil::OneH) return "mm:ss";
    if (seconds < TimeUtil::OneDay) return "HH:mm:ss";
    return fmt::format("{}:mm:ss", seconds / TimeUtil::OneH);
}

}  // namespace

std::int64_t TimeUtil::Timestamp() {
    return WallClock::UnixSeconds();
}

std::chrono::local_seconds TimeUtil::LocalNow() {
    return std::chrono::local_seconds(std::chrono::seconds(ToLocal(Timestamp())));
}

std::int64_t TimeUtil::TodayStamp() {
    return DayStamp(Timestamp());
}

std::int64_t TimeUtil::DayStamp(std::int64_t timestamp) {
    const std::int64_t midnight = ToLocal(timestamp) / OneDay * OneDay;
    // On the day that the clocks change, midnight had another offset than the present. Taking the offsets of the days
    // around it keeps the answer the same all day, even where the change falls on midnight itself.
    const std::int64_t byOldOffset = midnight - WallClock::ZoneOffset(midnight - OneDay);
    const std::int64_t byNewOffset = midnight - WallClock::ZoneOffset(midnight + OneDay);
    const std::int64_t earlier = std::min(byOldOffset, byNewOffset);
    return ToLocal(earlier) >= midnight ? earlier : std::max(byOldOffset, byNewOffset);
}

std::string TimeUtil::FormatTime(std::int64_t timestamp, std::string_view format) {
    if (timestamp <= 0) return "0s";
    const std::string pattern = format.empty() ? DefaultFormat(timestamp) : std::string(format);

    std::string text;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter == '\'') {
            quoted = !quoted;
        } else if (quoted || (letter != 'H' && letter != 'm' && letter != 's')) {
            text += letter;
        } else {
            const std::int64_t value = letter == 'H'   ? timestamp / OneH % 24
                                       : letter == 'm' ? timestamp / OneM % 60
                                                       : timestamp % 60;
            const bool twoDigits = pattern[i + 1] == letter;
            text += fmt::format("{:0{}}", value, twoDigits ? 2 : 1);
            if (twoDigits) ++i;
        }
    }
    return text;
}

std::int64_t SUtility::Stamp_TimeToStamp(std::chrono::local_seconds localTime) {
    return localTime.time_since_epoch().count() - ToLocal(0);
}

std::int64_t SUtility::Stamp_NowDateTime() {
    return Stamp_TimeToStamp(TimeUtil::LocalNow());
}

std::string SUtility::Kit_NumToTime(float time) {
    if (time == 0) return {};
    const int seconds = Truncate(time);
    const std::string clock = fmt::format("{:02}:{:02}", seconds % TimeUtil::OneH / TimeUtil::OneM, seconds % 60);
    return seconds < TimeUtil::OneH ? clock : fmt::format("{:02}:{}", seconds / TimeUtil::OneH, clock);
}

}  // namespace framework
