// The client of our game-service platform: play sessions, usage records, heartbeats, the remote configuration, and the
// one call that everything else makes of it. Without the setting "PlatformURL" it opens no socket.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/json/json.h"

namespace client {

// Who this installation is.
struct TaviGameConfig {
    std::string AppID, UDID, PkgType, PkgVersion;
    framework::JObject DeviceInfo;
};

// At most one of the errors is set, and the payload is a JNone when one is.
struct PlatformReply {
    // The service error for an answer that is no JSON object.
    static constexpr std::string_view FormatError = "Response format error!";

    std::optional<std::string> transportError, serviceError;
    framework::JToken payload;
};

class TaviGameCenter {
public:
    using Callback = std::function<void(const PlatformReply&)>;

    // At the start and again at every resume: goes on with the stored session or begins a new one.
    static void Init(TaviGameConfig config);
    static void SetAccount(const std::string& uid, const std::string& name);

    // "Order.GetList" is posted to /api/order/getlist. The callback never runs inside this call.
    static void RequestAPI(std::string_view name, const framework::JToken& params, Callback callback);
    // False after any failure.
    static void CheckFeedbackRedPoint(std::function<void(bool hasNews)> callback);

    // Both are empty while no platform is set.
    static std::string CheckUpdateURL();
    static std::string FeedBackURL();
    static bool IsReachable();

    static framework::JObject Config();
    static engine::Event<const framework::JObject&>& OnConfigInited();
    // Nothing before Init.
    static const std::optional<TaviGameConfig>& AppConfig();
    static const std::string& CurUid();
};

}  // namespace client
