/*
 * Tracks play sessions and reports them to the platform. OnCreate first moves old preferences into
 * files, then loads the heartbeat interval, the remote configuration and the log. CheckSession
 * resumes or replaces the session found on disk, and each session's opening, close and login
 * becomes a record in the usage log. OnUpdate refreshes the session's last sign of life and, when
 * the platform is reachable, sends one batch at a time; OnUploaded settles that batch and takes
 * over the settings that come back with the reply.
 */
#include "client/platform/usage_reporter.h"

#include <random>

#include "client/platform/tavi_game_center.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"
#include "framework/common/time_util.h"

namespace client {

using namespace engine;
using namespace framework;

namespace {

constexpr float KeepAliveInterval = 5;
constexpr float SendCheckInterval = 1;
constexpr std::string_view AliveKey = "TAVI_ALIVE";

JObject ReadObject(const std::filesystem::path& file) {
    return JObject::OptParse(ReadFile(file).value_or(""));
}

// These files are rewritten all the time and read as empty when damaged, so no frame waits for the disk.
void Write(const std::filesystem::path& file, std::string_view text) {
    if (!WriteFileUnsynced(file, text)) Log::Warning("[TaviGameCenter] Cannot write {}", file.string());
}

// Not from the game's seeded source: two players must never share one.
std::string NewGuid() {
    // Four draws of eight hex digits make 32 characters; the zero padding keeps the length fixed,
    // so 0x2a gives 0000002a.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

bool HoldsOpenRecord(const JArray& batch) {
    return std::ranges::any_of(batch, [](const JToken& record) { return record.Get("type").OptString() == "open"; });
}

// Adds the frame's time, and starts again once the interval is full.
bool IsDue(float& timer, float interval) {
    timer += Time::RealDelta();
    if (timer < interval) return false;
    timer = 0;
    return true;
}

}  // namespace

// The log's path is built from the member folder, so folder must stay declared before log.
UsageReporter::UsageReporter() : folder(Engine::Get().Setup().dataFolder / "tavigame"), log(folder / "event") {}

void UsageReporter::OnCreate() {
    // Comes first because it writes the very files that the next lines and CheckSession read.
    UpgradeFromOldVersion();
    hbInterval = ReadObject(folder / "param")["hbInterval"].OptInt();
    config = ReadObject(folder / "config");
    log.Load();
}

// The first release kept all of this among the preferences.
void UsageReporter::UpgradeFromOldVersion() {
    Preferences& prefs = Engine::Get().Prefs();
    const auto take = [&](std::string_view key) -> std::optional<std::string> {
        if (!prefs.Has(key)) return std::nullopt;
        std::string text = prefs.GetString(key);
        prefs.Delete(key);
        return text;
    };

    // Read before take deletes the key.
    hbInterval = prefs.GetInt("TAVI_HB_INTERVAL");
    if (take("TAVI_HB_INTERVAL")) WriteParam();
    if (const auto text = take("TAVI_CONFIG")) Write(folder / "config", *text);

    const std::int64_t alive = ParseNumber<std::int64_t>(take(AliveKey).value_or("")).value_or(0);
    const std::string session = take("TAVI_SESSION_NOW").value_or("");
    if (const std::vector<std::string_view> fields = Split(session, ','); fields.size() == 2) {
        sessionID = fields[0];
        sessionStart = ParseNumber<std::int64_t>(fields[1]).value_or(0);
        // A text of "ab,1700" with an alive time of 1750 becomes a session file that starts at
        // 1700 and was last seen at 1750; CheckSession then resumes or closes it. A start that
        // does not parse counts as 0 and is not stored.
        if (sessionStart > 0 && !sessionID.empty() && sessionStart <= alive) WriteSession(alive);
    }
    if (const auto records = take("TAVI_SESSION_LOG")) log.AddFile(*records);
}

void UsageReporter::CheckSession() {
    const JObject stored = ReadObject(folder / "session");
    sessionID = stored["se"].GetString().value_or("");
    sessionStart = stored["start"].OptLong();
    const std::int64_t last = stored["last"].OptLong(), now = TimeUtil::Timestamp();

    // No usable session: none is stored, or its times run backwards, as after the clock was set
    // back. No close record is written, because there is no end time to rely on.
    if (sessionID.empty() || last < sessionStart || now < last) {
        BeginSession();
    } else if (last < now - SESSION_INTERVAL) {
        // The old session ends when it was last seen, not now. With last at 1000, a check at 1030
        // still resumes it and one at 1031 closes it at 1000.
        CloseSession(last);
        BeginSession();
    }
}

void UsageReporter::RestartSession() {
    CloseSession(TimeUtil::Timestamp());
    BeginSession();
}

void UsageReporter::BeginSession() {
    sessionID = NewGuid();
    sessionStart = TimeUtil::Timestamp();
    WriteSession(sessionStart);

    JObject record{{"type", "open"}, {"sid", sessionID}, {"time", sessionStart}};
    if (!TaviGameCenter::CurUid().empty()) record.Set("uid", TaviGameCenter::CurUid());
    log.AddLog(record);
}

void UsageReporter::CloseSession(std::int64_t time) {
    log.AddLog({{"type", "close"}, {"sid", sessionID}, {"time", time}});
}

void UsageReporter::RecordLogin(const std::string& uid, const std::string& name) {
    log.AddLog({{"type", "login"}, {"time", TimeUtil::Timestamp()}, {"sid", sessionID}, {"uid", uid}, {"name", name}});
}

void UsageReporter::WriteSession(std::int64_t last) const {
    Write(folder / "session", JObject{{"se", sessionID}, {"start", sessionStart}, {"last", last}}.ToString());
}

void UsageReporter::WriteParam() const {
    Write(folder / "param", JObject{{"hbInterval", hbInterval}}.ToString());
}

void UsageReporter::RecordLeaving() {
    Engine::Get().Prefs().SetString(AliveKey, std::to_string(TimeUtil::Timestamp()));
}

void UsageReporter::OnApplicationPause(bool paused) {
    if (paused) return RecordLeaving();
    TaviGameCenter::Init(TaviGameCenter::AppConfig().value());
}

void UsageReporter::OnUpdate() {
    const std::int64_t now = TimeUtil::Timestamp();
    // The timer starts overdue, so this writes on the first frame and then about every five
    // seconds.
    if (IsDue(setAliveTimer, KeepAliveInterval)) WriteSession(now);
    if (!TaviGameCenter::IsReachable()) return;

    // IsDue stands first so that its timer runs on every reachable frame. The gap must exceed
    // LOG_SEND_INTERVAL, so 5 seconds is too soon and 6 will do. lastSendLog moves only when an
    // upload has begun, so an empty log is asked again about a second later.
    if (IsDue(checkSendLogTimer, SendCheckInterval) && now - lastSendLog > LOG_SEND_INTERVAL && SendLogs()) {
        lastSendLog = now;
    }
    // With an interval of 0 the timer does not advance either.
    if (hbInterval > 0 && IsDue(heartbeatTimer, static_cast<float>(hbInterval))) {
        TaviGameCenter::RequestAPI("Report.Alive", JObject{{"sessionId", sessionID}}, [](const PlatformReply&) {});
    }
}

bool UsageReporter::SendLogs() {
    const std::optional<JArray> batch = log.BeginUpload();
    if (!batch) return false;

    JObject params{{"logs", *batch}, {"time", TimeUtil::Timestamp()}};
    if (HoldsOpenRecord(*batch)) {
        const TaviGameConfig& app = TaviGameCenter::AppConfig().value();
        if (app.AppID.empty()) {
            Log::Error("[TaviGameCenter] Report failed: AppID is null");
            // Gives the batch back: its file stays as it is, and later records stop going to the
            // pending file.
            log.EndUpload(false);
            return false;
        }
        params.Merge({{"appId", app.AppID},
                      {"pkgType", app.PkgType},
                      {"pkgVersion", app.PkgVersion},
                      {"udid", app.UDID},
                      {"info", app.DeviceInfo.Copy()}});
    }
    TaviGameCenter::RequestAPI("Report.Upload", params,
                               Bind(this, [this](const PlatformReply& reply) { OnUploaded(reply); }));
    return true;
}

void UsageReporter::OnUploaded(const PlatformReply& reply) {
    if (reply.transportError) Log::Warning("[TaviGameCenter] Report failed: {}", *reply.transportError);
    if (reply.serviceError) Log::Warning("[TaviGameCenter] Report error: {}", *reply.serviceError);
    // A batch that the platform refuses would be refused for ever. Rubbish, such as a hotel's log-in page, is not
    // the platform speaking.
    log.EndUpload(!reply.transportError && reply.serviceError != PlatformReply::FormatError);
    if (!reply.payload.IsObject()) return;

    if (const int interval = reply.payload["hbTime"].OptInt(); interval != hbInterval) {
        hbInterval = interval;
        WriteParam();
    }
    if (const std::optional<JObject> received = reply.payload["config"].GetObject()) {
        config = *received;
        Write(folder / "config", config.ToString());
    }
    // Also runs when the reply brought no config, and then passes on the one already held.
    TaviGameCenter::OnConfigInited()(config);
}

}  // namespace client
