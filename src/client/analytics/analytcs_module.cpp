#include "client/analytics/analytcs_module.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "client/platform/tavi_game_center.h"
#include "framework/resources/update_manager.h"

namespace client {

using namespace framework;

void AnalytcsModule::Init(engine::Action done) {
    NativeModule& native = *Client::Ins->Native;
    const ClientConfig& config = Client::Ins->Config;
    const int patchVersion = framework::UpdateManager::Ins().PatchVersionCode();
    native.RequestTracking(nullptr);
    TaviGameCenter::Init({.AppID = config.TaviGameAppID,
                          .UDID = native.GetDeviceID(),
                          .PkgType = native.GetPkgType(),
                          .PkgVersion = fmt::format("{}.{}", config.VersionCode, patchVersion),
                          .DeviceInfo = native.GetDeviceInfo()});
    SetAccount(native.GetDeviceID(), "none");
    done();
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    TaviGameCenter::SetAccount(id, name);
}

void AnalytcsModule::Event(std::string_view id, const JObject& parameters) {
    EventParameters sent;
    for (const std::string& name : parameters.Keys()) {
        const JToken value = parameters[name];
        if (!value.IsNumber()) {
            sent.emplace_back(name, value.ToString());
        } else if (std::holds_alternative<int>(value.AsValue())) {
            sent.emplace_back(name, value.AsInt());
        } else {
            sent.emplace_back(name, value.AsDouble());
        }
    }
    Client::Ins->Native->ReportEvent(id, sent);
}

}  // namespace client
