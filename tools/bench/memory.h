// What the benchmarks read of the process's memory.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace bench {

constexpr double BytesPerMiB = 1 << 20;

// What the program holds of the heap, in use or not yet given back.
inline double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMiB;
}

inline double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMiB;
}

}  // namespace bench
