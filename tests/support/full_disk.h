// Stands in for a disk that has run out of room.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

// While this lives, no file of the process can grow beyond the limit.
class FullDisk {
public:
    explicit FullDisk(rlim_t limit) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{limit, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

}  // namespace support
