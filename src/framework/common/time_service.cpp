#include "framework/common/time_service.h"

#include "framework/common/number_text.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/resources/http_manager.h"

namespace framework {
namespace {

constexpr const char* TimePath = "/cgi-bin/gts/time5a.pr";

// The answer is two characters, and then Unix milliseconds.
std::optional<std::int64_t> ServerMillis(const WebResponse& response) {
    constexpr std::size_t Prefix = 2;
    if (!response.Succeeded() || response.body.size() < Prefix) return std::nullopt;
    return ParseLong(std::string_view(response.body).substr(Prefix));
}

}  // namespace

void TimeService::Load() {
    SyncTime();
    Timer::ApplicationPause().Add(this, [this](bool paused) {
        if (!paused) SyncTime();
    });
}

void TimeService::SyncTime(std::function<void(std::int64_t)> onDone) {
    const auto correct = [this, onDone = std::move(onDone)](const WebResponse& response) {
        const std::optional<std::int64_t> millis = ServerMillis(response);
        timeOffset = millis ? *millis / 1000 - TimeUtil::Timestamp() : 0;
        if (onDone) onDone(Timestamp());
    };
    HttpManager::SimpleGet(origin + TimePath, Bind(this, correct));
}

std::int64_t TimeService::Timestamp() const {
    return timeOffset + TimeUtil::Timestamp();
}

}  // namespace framework
