// The hours of the week in which our own advertisements stay hidden.
#pragma once

#include <optional>

#include "framework/json/json.h"

namespace client {

struct AdShowTime {
    // From [[start day, end day], [start hour, end hour]]; none for anything else.
    static std::optional<AdShowTime> Parse(const framework::JArray& window);

    // By the device's local time.
    bool IsShow() const;

    // 0 is Sunday. Both days are hidden, and the range may wrap around the week's end; the end hour is not hidden.
    int StartDay = 0, EndDay = 0, StartHour = 0, EndHour = 0;
};

}  // namespace client
