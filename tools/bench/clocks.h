// Stopwatches for the benchmarks that look at single frames.
#pragma once

#include <ctime>

namespace bench {

inline double Millis(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double RealMillis() {
    return Millis(CLOCK_MONOTONIC);
}

// Only this thread's own work, so a busy machine hardly changes it.
inline double CpuMillis() {
    return Millis(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace bench
