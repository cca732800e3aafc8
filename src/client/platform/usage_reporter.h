// The platform client's object in the scene: it keeps the play session alive, uploads the usage log and sends
// heartbeats.
#pragma once

#include "client/platform/usage_log.h"
#include "engine/scene/component.h"

namespace client {

struct PlatformReply;

class UsageReporter : public engine::Component {
public:
    static constexpr std::int64_t SESSION_INTERVAL = 30;
    static constexpr std::int64_t LOG_SEND_INTERVAL = 5;

    UsageReporter();

    // Goes on with the stored session if its last sign of life is recent, and otherwise begins a new one.
    void CheckSession();
    void RestartSession();
    void RecordLogin(const std::string& uid, const std::string& name);
    const framework::JObject& RemoteConfig() const { return config; }

private:
    static constexpr float Overdue = 100;

    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { RecordLeaving(); }
    void OnDestroy() override { RecordLeaving(); }

    void UpgradeFromOldVersion();
    void BeginSession();
    void CloseSession(std::int64_t time);
    void WriteSession(std::int64_t last) const;
    void WriteParam() const;
    static void RecordLeaving();

    // True when an upload has started.
    bool SendLogs();
    void OnUploaded(const PlatformReply& reply);

    std::filesystem::path folder;
    UsageLog log;
    framework::JObject config;
    std::string sessionID;
    std::int64_t sessionStart = 0, lastSendLog = 0;
    int hbInterval = 0;  // Seconds; 0 for no heartbeat.
    float checkSendLogTimer = Overdue, setAliveTimer = Overdue, heartbeatTimer = 0;
};

}  // namespace client
