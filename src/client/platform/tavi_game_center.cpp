/*
 * Holds the platform state that the static methods share, and sends the requests. RequestAPI turns
 * a call name into an address, posts the compressed parameters, and has the response sorted into a
 * transport error, a service error or a payload. The address is built on one setting; while that
 * gives nothing, requests are answered with an error at the end of the frame. Init has to come
 * before SetAccount, which uses the reporter that Init sets.
 */
#include "client/platform/tavi_game_center.h"

#include "client/core/client.h"
#include "client/platform/usage_reporter.h"
#include "engine/core/per_run.h"
#include "engine/net/web_client.h"
#include "engine/system/engine.h"
#include "framework/common/lasting_object.h"
#include "framework/common/timer.h"
#include "framework/text/localized_util.h"

namespace client {

using namespace framework;

namespace {

struct State {
    std::optional<TaviGameConfig> appConfig;
    std::string curUid;
    Event<const JObject&> onConfigInited;
    Ref<UsageReporter> reporter;
};

// From the player's own settings alone, so that no server can send the game elsewhere; and only over https, since the
// replies pay for orders and redeem codes.
std::string BaseURL() {
    // Also empty while there is no client, which IsReachable then reports as no platform.
    return Client::Ins ? Client::Ins->Config.SecureAddress("PlatformURL") : std::string();
}

std::string PathOf(std::string_view call) {
    std::string path = "/api/";
    // Unsigned, because std::tolower is undefined for negative values other than EOF.
    // "Feedback.RedPoint" becomes "/api/feedback/redpoint".
    for (const unsigned char c : call) path += c == '.' ? '/' : static_cast<char>(std::tolower(c));
    return path;
}

PlatformReply ReadReply(const WebResponse& response) {
    if (!response.Succeeded()) return {.transportError = response.error};
    const JToken body = JToken::OptParse(response.body);
    if (!body.IsObject()) return {.serviceError = std::string(PlatformReply::FormatError)};
    // An error text wins over a payload: {"E":"x","P":1} gives the service error "x" and no
    // payload.
    if (body["E"].IsString()) return {.serviceError = body["E"].AsString()};
    return {.payload = body["P"]};
}

}  // namespace

void TaviGameCenter::Init(TaviGameConfig config) {
    State& state = PerRun<State>();
    state.appConfig = std::move(config);
    state.reporter = &Lasting<UsageReporter>("TaviGameCenter");
    state.reporter->CheckSession();
    // Raised last, because Config reads from the reporter set above. Listeners are called at each
    // Init, so they must bear being called again.
    state.onConfigInited(Config());
}

void TaviGameCenter::SetAccount(const std::string& uid, const std::string& name) {
    State& state = PerRun<State>();
    // The same uid does nothing, even with another name.
    if (uid == state.curUid) return;
    // The first account goes on with the session that Init checked; a switch from one account to
    // another restarts it before the new login is recorded.
    if (!state.curUid.empty()) state.reporter->RestartSession();
    state.curUid = uid;
    state.reporter->RecordLogin(uid, name);
}

void TaviGameCenter::RequestAPI(std::string_view name, const JToken& params, Callback callback) {
    if (!IsReachable()) {
        // The player may see this text, so it is the one that says the server cannot be reached.
        Timer::EndOfFrame([callback = std::move(callback)] {
            callback({.transportError = LocalizedUtil::T("GAMECLIENT_QUROPASSLOGIN_REQUESTCALLBACK_1")});
        });
        return;
    }
    WebRequest request{.url = BaseURL() + PathOf(name),
                       .body = RawDeflate(JObject{{"P", params}}.ToString()),
                       .headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}};
    Engine::Get().Web().Send(std::move(request), [callback = std::move(callback)](const WebResponse& response) {
        Guarded([&] { callback(ReadReply(response)); });
    });
}

void TaviGameCenter::CheckFeedbackRedPoint(std::function<void(bool)> callback) {
    // Before Init the request still goes out, with empty values for the app and the device.
    const TaviGameConfig app = AppConfig().value_or(TaviGameConfig());
    RequestAPI("Feedback.RedPoint", JObject{{"appId", app.AppID}, {"udid", app.UDID}, {"uid", CurUid()}},
               [callback = std::move(callback)](const PlatformReply& reply) { callback(reply.payload.OptBool()); });
}

std::string TaviGameCenter::CheckUpdateURL() {
    return IsReachable() ? BaseURL() + "/api/update/check" : std::string();
}

std::string TaviGameCenter::FeedBackURL() {
    if (!IsReachable()) return {};
    FormFields query;
    if (const auto& app = AppConfig()) query = {{"appId", app->AppID}, {"udid", app->UDID}};
    // Added after the assignment above, which replaces the whole list. Before Init the address
    // carries the uid alone.
    query.emplace_back("uid", CurUid());
    return BaseURL() + "/feedback?" + EncodeForm(query);
}

bool TaviGameCenter::IsReachable() {
    // Worked out anew at each call, so a changed setting counts from the next request on.
    return !BaseURL().empty();
}

JObject TaviGameCenter::Config() {
    const Ref<UsageReporter>& reporter = PerRun<State>().reporter;
    // An empty object until Init has set the reporter.
    return reporter ? reporter->RemoteConfig() : JObject();
}

Event<const JObject&>& TaviGameCenter::OnConfigInited() {
    // Whoever subscribes after Init can read the current values from Config, and hears of the next
    // Init.
    return PerRun<State>().onConfigInited;
}

const std::optional<TaviGameConfig>& TaviGameCenter::AppConfig() {
    // A reference into the shared state: a later Init changes what it shows, so copy it to keep
    // the values.
    return PerRun<State>().appConfig;
}

const std::string& TaviGameCenter::CurUid() {
    // Empty until SetAccount is first given a uid, and changed in place by the next one.
    return PerRun<State>().curUid;
}

}  // namespace client
