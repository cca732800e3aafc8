/*
 * Reads a weekly window from JSON and tests the local time against it, hiding only when both day
 * and hour fall inside.
 */
#include "client/ads/television/ad_show_time.h"

#include <chrono>

#include "framework/common/time_util.h"

namespace client {
namespace {

// The end hour is exclusive, so 24 is allowed and hides up to midnight.
constexpr int LastWeekday = 6, LastHour = 24;

std::optional<std::pair<int, int>> ReadRange(const framework::JToken& range, int highest) {
    if (!range.IsArray() || range.Count() < 2) return std::nullopt;
    // A missing number becomes -1, which the range test below rejects.
    const int start = range[0].GetInt().value_or(-1), end = range[1].GetInt().value_or(-1);
    if (std::min(start, end) < 0 || std::max(start, end) > highest) return std::nullopt;
    return std::pair(start, end);
}

}  // namespace

std::optional<AdShowTime> AdShowTime::Parse(const framework::JArray& window) {
    if (window.Count() < 2) return std::nullopt;
    const auto days = ReadRange(window[0], LastWeekday), hours = ReadRange(window[1], LastHour);
    if (!days || !hours) return std::nullopt;
    return AdShowTime{days->first, days->second, hours->first, hours->second};
}

bool AdShowTime::IsShow() const {
    using namespace std::chrono;
    const local_seconds now = framework::TimeUtil::LocalNow();
    const local_days today = floor<days>(now);
    const auto hour = floor<hours>(now - today).count();

    // The difference of two weekdays counts forwards, around the week.
    const weekday start(StartDay);
    // From Friday (5) to Monday (1) the span is 3 days. Sunday is 2 after Friday and hidden;
    // Tuesday is 4 after it and shown.
    const bool isHiddenDay = weekday(today) - start <= weekday(EndDay) - start;
    return !isHiddenDay || hour < StartHour || hour >= EndHour;
}

}  // namespace client
