// A clock that a time server corrects, at the start and after every pause. While none answers it is the device's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace framework {

class TimeService : public engine::Tracked {
public:
    // Such as "http://time.example.org".
    explicit TimeService(std::string serverOrigin) : origin(std::move(serverOrigin)) {}

    void Load();
    void SyncTime(std::function<void(std::int64_t timestamp)> onDone = {});
    std::int64_t Timestamp() const;

private:
    std::string origin;
    std::int64_t timeOffset = 0;
};

}  // namespace framework
