#include "client/ads/television/quro_ads.h"

#include "client/ads/television/ad_show_time.h"
#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/net/web_client.h"
#include "engine/system/engine.h"
#include "framework/text/localized_util.h"

namespace client {

using namespace framework;

namespace {

constexpr int SuccessCode = 1;

struct Reply {
    bool ok = false;
    JToken data;
    std::string error;
};

Reply Failure(std::string error) {
    Log::Warning("[QuroAds] {}", error);
    return {.error = std::move(error)};
}

Reply ReadReply(const WebResponse& response) {
    if (!response.Succeeded()) return Failure(response.error);
    const std::optional<JObject> envelope = JToken::OptParse(response.body).GetObject();
    if (!envelope) return {.error = LocalizedUtil::T("QuroAd_EmptyReply")};
    try {
        if ((*envelope)["code"].AsInt() == SuccessCode) return {true, (*envelope)["data"]};
        return {.error = (*envelope)["msg"].AsString()};
    } catch (const JsonException& error) {
        return Failure(error.what());
    }
}

}  // namespace

void QuroAds::RequestAPI(FormFields form, std::string_view path, ReplyHandler onDone) {
    const ClientConfig& config = Client::Ins->Config;
    std::string server = config.NativeConfig["AdURL"].OptString();
    if (server.empty()) return onDone(false, {}, LocalizedUtil::T("QuroAd_NoServer"));

    form.insert(form.begin(), {{"app_id", config.QuroAppID}, {"udid", Client::Ins->Native->GetDeviceID()}});
    Engine::Get().Web().Send(WebRequest::PostForm(server.append(path), form),
                             [onDone = std::move(onDone)](const WebResponse& response) {
                                 const Reply reply = ReadReply(response);
                                 onDone(reply.ok, reply.data, reply.error);
                             });
}

void QuroAds::GetAd(AdHandler onDone) {
    const auto onReply = [this, onDone = std::move(onDone)](bool ok, const JToken& data, const std::string& error) {
        Reply reply{ok, data, error};
        try {
            if (ok) AdInfo = std::make_shared<QuroAdInfo>(data);
        } catch (const JsonException& fault) {
            reply = Failure(fault.what());
        }
        if (onDone) onDone(reply.ok, reply.ok ? AdInfo : nullptr, reply.error);
    };
    RequestAPI({}, "/api/Adv/get_adv", Bind(this, onReply));
}

bool QuroAds::IsShow() const {
    const std::optional<JArray>& window = Client::Ins->Config.AdHideTime;
    if (!window) return true;
    const std::optional<AdShowTime> showTime = AdShowTime::Parse(*window);
    if (!showTime) {
        Log::Error("[QuroAds] AdHideTime {} is not [[day, day], [hour, hour]] in 0-6 and 0-24", window->ToString());
        return true;
    }
    return showTime->IsShow();
}

}  // namespace client
