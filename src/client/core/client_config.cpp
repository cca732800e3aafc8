#include "client/core/client_config.h"

#include "client/platform/tavi_game_center.h"
#include "engine/core/strings.h"
#include "engine/storage/cipher.h"
#include "framework/resources/resources.h"
#include "framework/storage/cipher_util.h"

namespace client {

using namespace framework;

namespace {

constexpr std::pair<std::string_view, bool ClientConfig::*> LayeredFlags[] = {
    {"CanAutoLogin", &ClientConfig::CanAutoLogin},
    {"SupportPay", &ClientConfig::SupportPay},
    {"SupportQuit", &ClientConfig::SupportQuit},
    {"SupportReview", &ClientConfig::SupportReview},
    {"UseQuro", &ClientConfig::UseQuro},
    {"IsVarnic", &ClientConfig::IsVarnic},
    {"IsConnectSNS", &ClientConfig::IsConnectSNS},
    {"SupportIAP", &ClientConfig::SupportIAP},
    {"SupportFeedback", &ClientConfig::SupportFeedback},
    {"SupportUserCenter", &ClientConfig::SupportUserCenter},
    {"SupportCDKey", &ClientConfig::SupportCDKey},
    {"SupportQRCode", &ClientConfig::SupportQRCode},
    {"SupportShare", &ClientConfig::SupportShare},
    {"SupportLeaderboard", &ClientConfig::SupportLeaderboard},
    {"SupportSNS", &ClientConfig::SupportSNS},
    {"SupportMoreGame", &ClientConfig::SupportMoreGame},
    {"SupportScan", &ClientConfig::SupportScan},
};

constexpr std::pair<std::string_view, std::string ClientConfig::*> LayeredTexts[] = {
    {"TypeName", &ClientConfig::TypeName},
    {"QuroAppID", &ClientConfig::QuroAppID},
    {"share_url", &ClientConfig::ShareURL},
};

JObject ReadBuildConfig() {
    try {
        return JObject::OptParse(DESUtil::DefaultDecrypt(UResources::Load<std::string>("ClientConfig").value_or("")));
    } catch (const engine::CipherError& error) {
        engine::Log::Warning("The build configuration cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

void ClientConfig::Load() {
    Set(ReadBuildConfig());
}

void ClientConfig::Set(const JObject& data) {
    Version = data["Version"].OptString();
    VersionCode = data["VersionCode"].OptInt();
    TVMode = data["TVMode"].OptBool();
    Log = data["Log"].OptBool();
    ShowFPS = data["ShowFPS"].OptBool();
    TaviGameAppID = data["TaviGameAppID"].OptString();
    SupportIAP = data["SupportIAP"].OptBool();
    TaviGameCenter::OnConfigInited().Add(this, [this](const JObject& config) { UpdateServerConfig(config); });
}

JObject ClientConfig::ToJson() const {
    return {{"TVMode", TVMode},
            {"Log", Log},
            {"ShowFPS", ShowFPS},
            {"TaviGameAppID", TaviGameAppID},
            {"SupportIAP", SupportIAP}};
}

std::string ClientConfig::SecureAddress(std::string_view name) const {
    std::string address = NativeConfig[name].OptString();
    if (address.empty() || engine::HasScheme(address, "https")) return address;
    engine::Log::Warning("The setting {} is no https address, so it is not used", name);
    return {};
}

JToken ClientConfig::operator[](std::string_view name) const {
    if (ThirdConfig[name].IsValid()) return ThirdConfig[name];
    if (ServerConfig[name].IsValid()) return ServerConfig[name];
    return NativeConfig[name];
}

void ClientConfig::UpdateLayer(JObject& layer, const std::optional<JObject>& config) {
    if (config) {
        layer.Merge(*config);
        Update();
    }
    OnChange();
}

void ClientConfig::Update() {
    ClientConfig& config = *this;
    for (const auto& [key, flag] : LayeredFlags) config.*flag = config[key].OptBool(config.*flag);
    for (const auto& [key, text] : LayeredTexts) config.*text = config[key].OptString(config.*text);
    CheckUpdateURL = TaviGameCenter::CheckUpdateURL();
    FeedbackURL = TaviGameCenter::FeedBackURL();
    AdHideTime = config["AdHideTime"].GetArray();
}

}  // namespace client
